/*
 * Draws the cards of things to be placed and decides whether one may be selected. The unlock tests
 * of a row drive the lock text, the refusal toast and the sort order alike. A tap passes MaySelect
 * before the base class handles it, and the later choice starts the placing. The PlacingCard
 * functions take a row by its base type, so decorations go through the same steps.
 */
#include "shop/view/building_item_view.h"

#include "gamedata/building_ids.h"
#include "kernel/domain/state/player_requirements.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "shop/view/shop_card.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

using LocalizationUtils::GetCommon;

void PlacingCard::ShowBuilding(ShopCard& card, std::string_view kind, int type) {
  card.Show(fmt::format("{}_{}", kind, type), LocalizationUtils::GetBuilding(type),
            SpriteUtils::GetBuildingSprite(type));
  if (!TutorialManager::IsShowing()) return;
  // The key is built from the origin id, not from the type shown, so whoever looks the button up
  // must convert the id in the same way.
  const auto key = TutorialKey::WithId(TutorialKey::BUTTON_SELECT_BUILDING, BuildingUtils::GetBuildingOriginId(type));
  TutorialManager::DefineButton(key, card.Choice());
}

void PlacingCard::ShowLimitOrLock(ShopCard& card, const BuildingItemData& row) {
  // Level is tested before quest, so a card that lacks both names only the level. MaySelect keeps
  // the same order, so that the toast agrees with the card.
  if (!row.IsUnlockByLevel()) return card.SetLock(GetCommon("Level_x", row.levelRequirement.levelNumber));
  if (!row.IsUnlockByQuestRequirement()) return card.SetLock(GetCommon("Require_quest_complete"));
  card.SetNote(fmt::format("{}/{}", row.remainingBuilt, row.max));
}

bool PlacingCard::MaySelect(const BuildingItemData& row) {
  if (!row.IsUnlockByLevel()) {
    ToastUtils::Show(GetCommon("Require_level_x", row.levelRequirement.levelNumber));
  } else if (!row.IsUnlockByQuestRequirement()) {
    ToastUtils::Show(GetCommon("Require_quest_complete"));
  } else if (row.remainingBuilt < 1) {
    ToastUtils::ShowLogicCode(LogicCode::BUILDING_LIMIT_REACHED);
  }
  // Tests the same conditions as the branches above, so a refusal has shown exactly one toast and
  // an acceptance none.
  return row.IsUnlock() && row.remainingBuilt > 0;
}

bool BuildingItemData::IsUnlockByLevel() const {
  return PlayerRequirementUtils::IsLevelEnough(levelRequirement.levelNumber);
}

bool BuildingItemData::IsUnlockByQuestRequirement() const {
  return PlayerRequirementUtils::IsQuestDone(questRequirement.questId);
}

bool BuildingItemData::operator<(const BuildingItemData& other) const {
  const auto rank = [](const BuildingItemData& row) {
    // Zeros replace the level and quest of an unlocked row, so type alone orders those. For
    // example, (0, 0, 0, 30) comes before (1, 5, 0, 10), which comes before (1, 8, 0, 2).
    return row.IsUnlock() ? std::tuple(0, 0, 0, row.type)
                          : std::tuple(1, row.levelRequirement.levelNumber, row.questRequirement.questId, row.type);
  };
  return rank(*this) < rank(other);
}

void BuildingItemView::SetupUI() {
  PlacingCard::ShowBuilding(Card(), "building", data.type);
  PlacingCard::ShowLimitOrLock(Card(), data);
}

void BuildingItemView::OnSelect() {
  if (PlacingCard::MaySelect(data)) ShopItemView::OnSelect();
}

void BuildingItemView::OnChoice() {
  TutorialManager::PublishTutorial(TutorialEvent::OnClickSelectBuildingInShop, true);
  Card().StartPlacing(data.type, ConstructionSource::BuildingInShop);
}

}  // namespace Game::Scripts::UI
