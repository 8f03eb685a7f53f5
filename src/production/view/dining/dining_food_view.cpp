/*
 * Lists the held foods and counts them down on figures of its own as dishes are laid. Laying a
 * dish takes one off the count and publishes the choice; a dish taken back arrives as a cancel
 * signal, which adds one and refreshes the list.
 */
#include "production/view/dining/dining_food_view.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "production/view/crafting/crafting_signals.h"
#include "production/view/dining/dining_signals.h"
#include "ui/view.h"

namespace Game::Scripts::VodeDiningTable {

void DiningFoodView::ShowQuantity() {
  Card().SetContentShown(HasContent());
  Card().SetQuantity(Food().quantity);
}

void DiningFoodView::OnItemStartCraft() {
  // With a limit of 100, 99 energy passes and 100 is refused before the count changes. Dishes
  // already laid do not add to the energy compared here.
  if (Player::Money().GetMoney(MoneyType::ENERGY) >= Player::Building().GetFoodEnergyLimit()) {
    return ToastUtils::ShowLogicCode(LogicCode::FOOD_ENERGY_LIMIT_REACHED);
  }
  --Food().quantity;
  ShowQuantity();
  VodeMessenger::Publish(Craft::CraftingSignals::OnChose, data->Data);
}

ItemDiningTableTab::ItemDiningTableTab(IScrollController& controller, int buildingId)
    : ItemCraftTab(controller, buildingId, {}, "dining_food_item") {
  for (const PlayerItem& food : Player::Item().CloneFoods()) {
    _tempFoods.Replace(food.Type, MakeShared<DiningFoodViewData>(food.Type, food.Number));
  }
  _subscriptions.On(DiningSignals::OnCancel, [this](int itemType) {
    // A food that has run down to 0 stays in the map, so this lookup still finds a dish whose last
    // unit was laid.
    ++_tempFoods.at(itemType)->quantity;
    RefreshScroll();
  });
}

int64_t ItemDiningTableTab::FoodLeft() const {
  int64_t left = 0;
  for (const auto& [itemType, food] : _tempFoods) left += food->quantity;
  return left;
}

void ItemDiningTableTab::ReloadData() {
  for (const auto& [itemType, food] : _tempFoods) AddRow(food);
}

}  // namespace Game::Scripts::VodeDiningTable
