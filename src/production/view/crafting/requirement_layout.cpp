/*
 * Shows the chosen recipe: its name, then either the yield and the crafting time or the level
 * still required, with one pooled cell for each ingredient. Initialize must come first, because
 * the building's id feeds the crafting time and the find callback is handed on to the cells. Each
 * showing clears the previous cells before it adds new ones.
 */
#include "production/view/crafting/requirement_layout.h"

#include "gamedata/building_ids.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "production/view/beginner_hand.h"
#include "production/view/crafting/item_craft_view.h"
#include "production/view/crafting/requirement_item_craft_view.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"
#include "ui/widgets/resource_view.h"

namespace Game::Scripts::Craft {

void RequirementLayout::Bind(Binder& bind) {
  bind(_textItemName, "name");
  bind(_textLevelRequirement, "level");
  bind(_details, "details");
  bind(_textCraftingTime, "details/time");
  bind(_reward, "details/price");
  bind(_anchor, "ingredients");
}

void RequirementLayout::Initialize(int buildingID, FindCallback onClickFind) {
  _buildingID = buildingID;
  _onClickFind = std::move(onClickFind);
  HideRequireItems();
}

void RequirementLayout::ShowRequireItems(const ItemCraftViewData& viewData) {
  ClearItems();
  SetActive(true);
  const bool isEnoughLevel = viewData.IsEnoughLevel();
  _textItemName->SetText(LocalizationUtils::GetItemName(viewData.ItemType));
  _textLevelRequirement->SetActive(!isEnoughLevel);
  _textLevelRequirement->SetText(LocalizationUtils::GetCommon("Require_level_x", viewData.RequiredLevel));
  _details->SetActive(isEnoughLevel);
  if (isEnoughLevel) ShowYield(viewData);
  for (const Resource& cost : viewData.Data.costs) _items.Add(*_anchor).Initialize(cost, isEnoughLevel, _onClickFind);
}

void RequirementLayout::ShowYield(const ItemCraftViewData& viewData) {
  const auto* food = VodeLoader::GetCsv<Csv::FoodData>().data.Find(viewData.ItemType);
  // A food shows its reward from the food table. Anything else shows the recipe's first reward, so
  // a recipe that makes no food needs at least one.
  _reward->Set(food ? food->reward : viewData.Data.rewards.at(0));
  _textCraftingTime->SetText(TimeManager::GetTimeForDisplay(BuildingUtils::GetCraftingInterval(
      _buildingID, viewData.Data.craftingId, VodeLoader::GetCsv<Csv::CraftingItemData>())));
}

void RequirementLayout::HideRequireItems() {
  ClearItems();
  SetActive(false);
}

void RequirementLayout::ClearItems() {
  // The hand may be pointing at a cell that is about to go. With no cells here it is left alone,
  // as it may then be pointing at something else.
  if (!_items.empty()) BeginnerHand::Hide();
  _items.Clear();
}

void RequirementLayout::ShowTutorialLackResource() const {
  if (!BeginnerHand::IsBeginner()) return;
  // The cells are searched in order and the first short one gets the hand: with 5/5, 1/2 and 0/1
  // it is the second. If none is short, null is passed instead of a target.
  const auto lacking = std::ranges::find_if(_items, [](const auto& item) { return item->IsLackResource(); });
  BeginnerHand::PointAt(lacking == _items.end() ? nullptr : &(*lacking)->HandTarget());
}

}  // namespace Game::Scripts::Craft
