// While free copies are left, the two counts are of those.
#pragma once

#include "gamedata/tables/item_tables.h"
#include "shop/view/building_item_view.h"
#include "shop/view/shop_tab.h"

namespace Game::Scripts::UI {

struct DecorationBuildingItemData : BuildingItemData {
  bool IsFree = false;
  Resource Cost;
};

class DecorationBuildingItemView : public ShopItemView<DecorationBuildingItemData> {
 public:
  static constexpr char Address[] = "decoration_building_store_item";

 private:
  void SetupUI() override;
  void OnSelect() override;
  bool CanChoose() const override { return data.IsUnlock(); }
  void OnChoice() override;
};

}  // namespace Game::Scripts::UI
