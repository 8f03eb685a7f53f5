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

class ShopCard;

// What the cards of buildings, decorations and stored decorations share.
namespace PlacingCard {
// `kind` starts the card's name, as in "building_21000010".
void ShowBuilding(ShopCard& card, std::string_view kind, int type);
void ShowLimitOrLock(ShopCard& card, const BuildingItemData& row);
// Toasts why it may not.
bool MaySelect(const BuildingItemData& row);
}  // namespace PlacingCard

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
