// The ship sails in and out. While it is away one tap shows when it returns, and a second offers to call it back.
#pragma once

#include "orders/view/merchants/merchant_buildings.h"
#include "orders/view/merchants/world_building_merchant_icon.h"

namespace Hearth::Engine {
class RigRenderer;
}  // namespace Hearth::Engine

namespace Game::Scripts::Buildings {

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
