// The shop's tabs of what the store sells for money: the packs of gems, and a list of every other product.
#pragma once

#include "gamedata/tables/shop_tables.h"
#include "shop/view/raw_gem_item_view.h"
#include "shop/view/shop_all_iap_item_view.h"
#include "shop/view/shop_tab.h"

namespace Game::Scripts::UI {

class GemTab : public ShopTab<RawGemItemView> {
 public:
  using ShopTab::ShopTab;
  void ShowTab(int selectDataIndex) override;

 private:
  Rows BuildRows() const override;
};

class AllIAPTab : public ShopTab<ShopAllIAPItemView> {
 public:
  using ShopTab::ShopTab;

 private:
  Rows BuildRows() const override;
};

}  // namespace Game::Scripts::UI
