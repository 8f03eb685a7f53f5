/*
 * Runs the modal that moves food between a list of dishes and the table. Initialize builds both
 * halves for one building, and afterwards they meet only through channels: a dish chosen or given
 * back leads to ShowFoodLeft, and a successful eating result closes the modal. The listeners join
 * the inherited subscriptions, while the table's own are dropped on leaving. Entering and leaving
 * publish ShowDiningTableCap as a pair, true then false.
 */
#include "production/view/dining/modal_dining_table.h"

#include "buildings/view/building.h"
#include "buildings/view/buildings_in_map.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/production_tables.h"
#include "production/view/crafting/crafting_signals.h"
#include "production/view/dining/dining_food_view.h"
#include "production/view/dining/dining_signals.h"
#include "production/view/dining/dining_table_slot_layout.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::VodeDiningTable {

void ModalDiningTable::Bind(Binder& bind) {
  BuildingListModal::Bind(bind);
  bind(_diningTableSlotLayout, "table");
  bind(_goToButton, "button_go_to");
  bind(_infoAnchor, "info");
  bind(_textItemName, "info/name");
  bind(_energyQuantity, "info/amount");
  bind(arrow, "arrow");
}

// Argument 0 is the building and must be there; argument 1, the food to scroll to, falls back to
// NoItem.
void ModalDiningTable::Initialize(const Arguments& args) {
  InitListeners();
  SetBuilding(args.Get<Ref<Buildings::Building>>(0));
  _targetItemId = args.Get(1, NoItem);
  _itemCraftTab = AddTab<ItemDiningTableTab>(this, 0, _building->Id);
  // The tab is stored before it is shown, because ReloadScroll is already subscribed and uses
  // _itemCraftTab.
  _itemCraftTab->ShowTab(-1);
  _diningTableSlotLayout->SetData(_building->PlayerBuildingInMap->NumberSlot);
  // FoodCount decides this once, on opening; FoodLeft is the figure that is asked again as dishes
  // move.
  _goToButton->SetActive(_itemCraftTab->FoodCount() == 0);
  // After the tab, which counts a dish back before the list hears of it.
  _subscriptions.On(Craft::CraftingSignals::OnChose, [this](const Csv::CraftingItemData::Entry&) { ShowFoodLeft(); });
  _subscriptions.On(DiningSignals::OnCancel, [this](int) { ShowFoodLeft(); });
  ShowFoodLeft();
}

// Once every dish held is on the table the list says so, and the arrow to the table goes.
void ModalDiningTable::ShowFoodLeft() {
  const bool isLeft = _itemCraftTab->FoodLeft() > 0;
  arrow->SetActive(isLeft);
  // The notice is checked for null, while the arrow is taken to be bound.
  if (textNotify) textNotify->SetActive(!isLeft);
}

void ModalDiningTable::InitListeners() {
  AddListener(_goToButton, this, &ModalDiningTable::GoToClick);
  _subscriptions.On(DiningSignals::ReloadScroll, this, &ModalDiningTable::ReloadScroll);
  _subscriptions.On<Item::FoodEatOutbound>([this](const Item::FoodEatOutbound& result) {
    // A pop waits for a popup that is still leaving, where a close would be dropped.
    if (result.IsSuccess()) CloseThen({}).Forget();
  });
}

void ModalDiningTable::WillPushEnter() {
  BuildingListModal::WillPushEnter();
  VodeMessenger::Publish(Signals::ShowDiningTableCap, true);
}

void ModalDiningTable::WillPopExit(const Arguments& popArgs) {
  // The table stops listening before the base class takes the modal down.
  _diningTableSlotLayout->Dispose();
  TutorialManager::ActiveTutorialEatFood(false);
  BuildingListModal::WillPopExit(popArgs);
  VodeMessenger::Publish(Signals::ShowDiningTableCap, false);
}

void ModalDiningTable::ReloadScroll(float scrollPos) {
  BuildingListModal::ReloadScroll(scrollPos);
  // An empty list has no cell to jump to.
  if (_itemCraftTab->Count() > 0) _scroller->JumpTo(_itemCraftTab->GetCellsIndex(_targetItemId), 0.5f);
  ShowFoodLeft();
}

void ModalDiningTable::OnSelect(int index, ListCell* cellView) {
  BuildingListModal::OnSelect(index, cellView);
  _diningTableSlotLayout->ShowAvailableSlot();
  const int food = _itemCraftTab->GetItemDataByIndex(index)->ItemType;
  _infoAnchor->SetActive(true);
  _textItemName->SetText(LocalizationUtils::GetItemName(food));
  // The lookup expects a FoodData row for whichever food the list offers.
  _energyQuantity->SetNumber(VodeLoader::GetCsv<Csv::FoodData>().data.at(food).reward.resourceNumber);
}

// Closing is awaited first, and nothing after it touches this modal's members, so the search does
// not depend on the modal still existing. Null entries are skipped and the first kitchen ends the
// loop; with no kitchen the modal just closes.
Task<> ModalDiningTable::GoToClick() {
  co_await Close();
  for (const auto& building : BuildingsInMap::Of(*MapManager::Instance()).GetAllObjects().Values()) {
    if (building && BuildingUtils::IsKitchenBuilding(building->Id)) co_return co_await building->Select();
  }
}

}  // namespace Game::Scripts::VodeDiningTable
