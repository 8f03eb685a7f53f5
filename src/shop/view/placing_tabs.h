// The shop's tabs of things to place on the home island: buildings, decorations new and stored, and packs of items.
#pragma once

#include "gamedata/tables/item_tables.h"
#include "shop/view/building_item_view.h"
#include "shop/view/decoration_building_item_view.h"
#include "shop/view/shop_item_pack_view.h"
#include "shop/view/shop_tab.h"
#include "shop/view/storage_item_view.h"

namespace Game::Scripts::UI {

class BuildingTab : public ShopTab<BuildingItemView> {
 public:
  using ShopTab::ShopTab;
  // Any level of a building finds its row.
  int SelectItemById(int itemId) override;

 private:
  Rows BuildRows() const override;
};

class DecoratorTab : public ShopTab<DecorationBuildingItemView> {
 public:
  using ShopTab::ShopTab;

 private:
  Rows BuildRows() const override;
};

class DecoratorStorageTab : public ShopTab<StorageItemView> {
 public:
  using ShopTab::ShopTab;
  int SelectItemById(int itemId) override;

 private:
  Rows BuildRows() const override;
};

class PackTab : public ShopTab<ShopItemPackView> {
 public:
  using ShopTab::ShopTab;

 private:
  Rows BuildRows() const override;
};

}  // namespace Game::Scripts::UI
