/*
 * Lets the player pick a seed from a list and drag it out over the fields. Selecting a row shows
 * its name and growing time; dragging out passes the crop to dragItem and closes the modal. An
 * optional target crop steers both the scrolling and the beginner's hand.
 */
#include "production/view/fields/modal_plant.h"

#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "production/view/beginner_hand.h"
#include "production/view/fields/field.h"
#include "production/view/fields/field_tools.h"
#include "production/view/fields/plant_item_drag_event_trigger.h"
#include "ui/view.h"

namespace Game::Scripts::VodeField {

void ModalPlant::Bind(Binder& bind) {
  ProductListModal::Bind(bind);
  bind(_infoAnchor, "info");
  bind(_textItemName, "info/name");
  bind(_textIntervalTime, "info/time");
  bind(_rectTargetDrag, "target");
  bind(dragItem, "drag_item");
}

void ModalPlant::Initialize(const Arguments& args) {
  // Argument 0, the field, is not read here: the seed is sown wherever it is dragged.
  _targetPlantId = args.Get(1, NoItem);
  _itemPlantTab = AddTab<ItemPlantTab>(this, 0);
  _itemPlantTab->ShowTab(-1);
}

void ModalPlant::DidPushEnter() {
  if (!BeginnerHand::IsBeginner()) return;
  // Without a target the hand points at the first row.
  const int index = _targetPlantId == NoItem ? 0 : _itemPlantTab->GetCellsIndex(_targetPlantId);
  // A row may have no cell to point at, and then no hand is shown.
  if (const ListCell* cell = GetCellViewAtDataIndex(index)) BeginnerHand::Drag(cell->GetRect(), *_rectTargetDrag);
}

void ModalPlant::WillPopExit(const Arguments& popArgs) {
  BeginnerHand::Hide();
  ProductListModal::WillPopExit(popArgs);
}

void ModalPlant::OnClickClose() {
  // The field hears this and stops reopening the modal when an item is released. OnDragOut closes
  // without it.
  VodeMessenger::Publish(PlantSignals::OnManualClose, true);
  Close().Forget();
}

void ModalPlant::ReloadScroll(float scrollPos) {
  ProductListModal::ReloadScroll(scrollPos);
  GlideTo(_itemPlantTab->GetCellsIndex(_targetPlantId), _targetPlantId != NoItem).Forget();
}

void ModalPlant::OnSelect(int index, ListCell* cellView) {
  ProductListModal::OnSelect(index, cellView);
  const auto crop = _itemPlantTab->GetItemDataByIndex(index);
  _infoAnchor->SetActive(true);
  _textItemName->SetText(LocalizationUtils::GetItemName(crop->ItemType));
  _textIntervalTime->SetText(TimeManager::GetTimeForDisplay(crop->timeInSeconds));
}

void ModalPlant::OnDragOut() {
  const auto crop = _itemPlantTab->GetItemDataByIndex(currentSelected);
  // With no row selected there is nothing to carry, and the modal stays open.
  if (!crop) return;
  // The crop is set before the drag is handed over, since Work sows whatever _plantId holds.
  dragItem->SetData(crop->ItemType);
  dragItem->TakeOver();
  Close().Forget();
}

}  // namespace Game::Scripts::VodeField
