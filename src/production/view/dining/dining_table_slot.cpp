/*
 * Holds at most one food and keeps the picture and the cancel button in step with it, as each
 * change goes through SetData.
 */
#include "production/view/dining/dining_table_slot.h"

#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "production/view/crafting/crafting_signals.h"
#include "production/view/dining/dining_signals.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/view.h"

namespace Game::Scripts::VodeDiningTable {

void DiningTableSlot::Bind(Binder& bind) {
  bind(_itemIcon, "item");
  bind(_buttonCancel, "button_cancel");
  bind(_highlight, "highlight");
}

void DiningTableSlot::OnCreate() { AddListener(_buttonCancel, this, &DiningTableSlot::Cancel); }

void DiningTableSlot::SetData(std::optional<int> food) {
  _food = food;
  Highlight(false);
  _itemIcon->SetSprite(food ? SpriteUtils::GetResourceSprite(ResourceType::ITEM, *food) : nullptr);
  _buttonCancel->SetActive(!IsEmpty());
}

void DiningTableSlot::Cancel() {
  // Copied first, because ClearData resets the member. The slot must be empty before the signal
  // goes out, since the layout answers it by adding up the food still in the slots. The button
  // shows only on a filled slot, so there is a value to take.
  const int food = _food.value();
  ClearData();
  VodeMessenger::Publish(DiningSignals::OnCancel, food);
}

}  // namespace Game::Scripts::VodeDiningTable
