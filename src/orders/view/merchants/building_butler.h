// The butler's house. Its tick is what makes the merchants come and go while the game runs.
#pragma once

#include "orders/view/merchants/merchant_buildings.h"

namespace Game::Scripts::Buildings {

class BuildingButler : public MerchantBuilding {
 public:
  BuildingButler();
  Task<> SelectWithTargetItem(int itemId) override;

 private:
  void ChangeState(bool /*isEnter*/) override { UpdateNotification(); }
};

}  // namespace Game::Scripts::Buildings
