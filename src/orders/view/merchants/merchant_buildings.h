// What the butler's house and the ship's dock share. Their ticks are what makes the merchants come and go while the
// game runs.
#pragma once

#include "buildings/view/building.h"
#include "engine/tween/tween.h"
#include "kernel/base/time/time_update_service.h"
#include "orders/domain/state/player_merchant.h"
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

}  // namespace Game::Scripts::Buildings
