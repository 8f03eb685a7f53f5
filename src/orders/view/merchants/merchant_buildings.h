// The butler's house and the ship's dock. Their ticks are what makes the merchants come and go while the game runs.
#pragma once

#include "buildings/view/building.h"
#include "engine/tween/tween.h"
#include "orders/domain/state/player_merchant.h"
#include "player/domain/time/time_update_service.h"
#include "ui/view_fwd.h"

namespace Hearth::Engine {
class RigRenderer;
}

namespace Game::Scripts::UI {
class OrderMarker;
}

namespace Game::Scripts::Buildings {

class MerchantBuilding : public Building, public IUpdateTime {
 public:
  void Initialize(int id, Cell cell, bool isOwned, Source constructionSource) override;
  void ShowScaleEffect(bool /*isScaleUp*/) override {}
  Task<> UpdateAtFixedInterval() override;

 protected:
  MerchantBuilding(int merchantType, int featureType) : _merchantType(merchantType), _featureType(featureType) {}

  void Bind(Binder& bind) override;
  void InitSubscriber() override;
  void OnDestroy() override;

  const Merchant::PlayerMerchant& Record() const;
  // Advances the merchant's cycle, and shows a change of state.
  void Refresh();
  // `isEnter` is false for the state that the island is loaded in.
  virtual void ChangeState(bool isEnter) = 0;
  virtual bool IsMerchantHere() const { return _merchantState == Merchant::MerchantState::OPENED; }
  void UpdateNotification();
  void OpenMerchantModal();

  // The state on show.
  Merchant::MerchantState _merchantState = Merchant::MerchantState::LOCKED;

 private:
  void FollowRecord();

  const int _merchantType;
  const int _featureType;
  Ref<UI::OrderMarker> _iconNoti;
};

class BuildingButler : public MerchantBuilding {
 public:
  BuildingButler();
  Task<> SelectWithTargetItem(int itemId) override;

 private:
  void ChangeState(bool /*isEnter*/) override { UpdateNotification(); }
};

// The countdown to the ship's return. It hides itself after a while.
class WorldBuildingMerchantIcon : public Widget {
 public:
  bool IsShowing() const { return GetNode().IsActiveSelf(); }
  void ShowWorldIcon(DateTime endTime);
  void HideWorldIcon();
  void UpdateTextTime();

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _textTime;
  DateTime _endTime;
};

// The ship sails in and out. While it is away one tap shows when it returns, and a second offers to call it back.
class BuildingMerchant : public MerchantBuilding {
 public:
  BuildingMerchant();
  Task<> SelectWithTargetItem(int itemId) override;
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void ChangeState(bool isEnter) override;
  bool IsMerchantHere() const override { return MerchantBuilding::IsMerchantHere() && !_isSailing; }
  void Sail(bool isArriving);
  void Settle();
  void OfferInvitation() const;

  Ref<RigRenderer> animShip;
  Ref<WorldBuildingMerchantIcon> _worldMerchantIcon;
  bool _isSailing = false;
  Tween _voyage;
};

}  // namespace Game::Scripts::Buildings
