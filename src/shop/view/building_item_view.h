// A building in the shop's tab of buildings, and what the tab knows of it.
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

class BuildingItemView : public ShopItemView<BuildingItemData> {
 public:
  static constexpr char Address[] = "building_store_item";

 private:
  void SetupUI() override;
  void OnSelect() override;
  bool CanChoose() const override { return data.IsUnlock(); }
  void OnChoice() override;
};

}  // namespace Game::Scripts::UI
