// A product in the shop's list of everything the store sells but the packs of gems.
#pragma once

#include "gamedata/tables/shop_tables.h"
#include "shop/view/shop_tab.h"

namespace Game::Scripts::UI {

struct AllIAPItemData {
  // The product id.
  std::string Type;
};

class ShopAllIAPItemView : public ShopItemView<AllIAPItemData> {
 public:
  static constexpr char Address[] = "all_iap_item";

  // What the player reads for a product: its offer's title, and what it holds.
  static std::string ProductName(const std::string& productId);
  static std::string ProductContents(const std::string& productId);

 private:
  void SetupUI() override;
  // Opens the popup that sells it, over the shop.
  void OnChoice() override;
};

}  // namespace Game::Scripts::UI
