// The shop's tabs of things to place on the home island: buildings, decorations new and stored, and packs of items.
#pragma once

#include "gamedata/tables/item_tables.h"
#include "shop/view/shop_tab.h"

namespace Game::Scripts::UI {

struct BuildingItemData {
  bool IsUnlockByLevel() const;
  bool IsUnlockByQuestRequirement() const;
  bool IsUnlock() const { return IsUnlockByLevel() && IsUnlockByQuestRequirement(); }
  // The unlocked first, by id; then the locked, in the order in which they unlock.
  bool operator<(const BuildingItemData& other) const;

  int type = 0;
  Csv::LevelRequirement levelRequirement;
  Csv::QuestRequirement questRequirement;
  int max = 0;
  int remainingBuilt = 0;
};

// While free copies are left, the two counts are of those.
struct DecorationBuildingItemData : BuildingItemData {
  bool IsFree = false;
  Resource Cost;
};

struct StorageItemData {
  int Type = 0;
  int Number = 0;
};

struct ShopPackData {
  int Type = 0;
  int BasketType = 0;
  std::vector<Resource> Rewards;
  Resource Cost;
};

class BuildingItemView : public ShopItemView<BuildingItemData> {
 public:
  static constexpr char Address[] = "building_store_item";

 private:
  void SetupUI() override;
  void OnSelect() override;
  bool CanChoose() const override { return data.IsUnlock(); }
  void OnChoice() override;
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

class StorageItemView : public ShopItemView<StorageItemData> {
 public:
  static constexpr char Address[] = "storage_item";

 private:
  void SetupUI() override;
  void OnChoice() override;
};

class ShopItemPackView : public ShopItemView<ShopPackData> {
 public:
  static constexpr char Address[] = "pack_store_item";

 private:
  void SetupUI() override;
  void OnChoice() override;
};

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
