// A stored decoration in the shop's tab of them.
#pragma once

#include "gamedata/tables/item_tables.h"
#include "shop/view/building_item_view.h"
#include "shop/view/decoration_building_item_view.h"
#include "shop/view/shop_tab.h"

namespace Game::Scripts::UI {

struct StorageItemData {
  int Type = 0;
  int Number = 0;
};

class StorageItemView : public ShopItemView<StorageItemData> {
 public:
  static constexpr char Address[] = "storage_item";

 private:
  void SetupUI() override;
  void OnChoice() override;
};

}  // namespace Game::Scripts::UI
