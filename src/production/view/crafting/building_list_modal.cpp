/*
 * Lets the player drag an item from the list onto the slots, with a drop doing the same as
 * choosing the item by a click. The drag begins on a list cell, passes to the separate drag item
 * once it leaves the list, and ends in OnDrop, which finds the cell again by its data index.
 */
#include "production/view/crafting/building_list_modal.h"

#include "buildings/view/building.h"
#include "production/view/crafting/building_upgrade_button.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"

namespace Game::Scripts::Craft {
namespace {

// How far left of its start a drag must end to count as a drop on the slots.
constexpr float DropDistance = 200;

}  // namespace

void BuildingListModal::Bind(Binder& bind) {
  ProductListModal::Bind(bind);
  bind(_textBuildingName, "title");
  bind(_buttonUpgrade, "button_upgrade");
  bind(_dragItem, "drag_item");
}

void BuildingListModal::SetBuilding(Ref<Buildings::Building> building) {
  _building = building;
  _textBuildingName->SetText(LocalizationUtils::GetBuilding(building->Id));
  _buttonUpgrade->SetBuilding(building);
}

void BuildingListModal::DidPushEnter() {
  TutorialManager::PublishTutorial(TutorialEvent::DidOpenBuildingModal, TutorialState::DidOpenCrafting);
}

Task<> BuildingListModal::OnClickClose(bool unFocus) {
  if (unFocus && _building) _building->UnFocus();
  return Close();
}

ItemCraftView* BuildingListModal::CellAt(int dataIndex) const {
  return dynamic_cast<ItemCraftView*>(_scroller->GetCellViewAtDataIndex(dataIndex));
}

void BuildingListModal::OnBeginDrag(SelectableCell& cell) {
  const ItemCraftView& item = *CellAt(cell.DataIndex);
  // Empty cells and items above the player's level start no drag.
  if (!item.HasContent() || !item.Data()->IsEnoughLevel()) return;
  _dragIndex = cell.DataIndex;
  cell.OnBeginDrag();
}

void BuildingListModal::OnDragOut() {
  // The callback keeps its own copy, because OnEndDrag resets _dragIndex to -1.
  const int dragIndex = _dragIndex;
  const ItemCraftView* cell = CellAt(dragIndex);
  if (!cell) return;
  _dragItem->SetData(cell->Data()->ItemType, [modal = Ref(this), dragIndex](const Touch& touch) {
    if (modal) modal->OnDrop(dragIndex, touch);
  });
  _dragItem->TakeOver();
}

void BuildingListModal::OnDrop(int dataIndex, const Touch& touch) {
  // Looked up anew, since the cell may have gone out of view during the drag.
  ItemCraftView* cell = CellAt(dataIndex);
  // A press at x 900 released at 650 moved 250 to the left and counts; released at 700 it moved
  // exactly 200 and does not.
  if (cell && touch.PressPosition.x - touch.Position.x > DropDistance && IsOpen()) cell->OnChoseClick();
}

}  // namespace Game::Scripts::Craft
