// A pack of items in the shop's tab of things to place.
#pragma once

#include "gamedata/tables/item_tables.h"
#include "shop/view/building_item_view.h"
#include "shop/view/decoration_building_item_view.h"
#include "shop/view/shop_tab.h"
#include "shop/view/storage_item_view.h"

namespace Game::Scripts::UI {

struct ShopPackData {
  int Type = 0;
  int BasketType = 0;
  std::vector<Resource> Rewards;
  Resource Cost;
};

class ShopItemPackView : public ShopItemView<ShopPackData> {
 public:
  static constexpr char Address[] = "pack_store_item";

 private:
  void SetupUI() override;
  void OnChoice() override;
};

}  // namespace Game::Scripts::UI
