// What the crafting and dining modals share: a building with its name and upgrade button, and a list whose items are
// dragged onto a row of slots.
#pragma once

#include "production/view/crafting/crafting_item_drag_event_trigger.h"
#include "production/view/crafting/item_craft_view.h"
#include "ui/lists/item_drag.h"

namespace Game::Scripts::Buildings {
class Building;
}

namespace Game::Scripts::Craft {

class BuildingUpgradeButton;

// Arguments: the building, [the item to scroll to].
class BuildingListModal : public ProductListModal {
 public:
  void DidPushEnter() override;
  void OnClickClose() override { OnClickClose(true).Forget(); }
  // With `unFocus` the camera leaves the building.
  Task<> OnClickClose(bool unFocus);
  // Null while it is out of view.
  ItemCraftView* GetCurrentSelectedItemView() const { return CellAt(currentSelected); }

 protected:
  void Bind(Binder& bind) override;
  void SetBuilding(Ref<Buildings::Building> building);

  Ref<Buildings::Building> _building;
  int _targetItemId = NoItem;

 private:
  void OnBeginDrag(SelectableCell& cell) override;
  void OnDragOut() override;
  void OnEndDrag() override { _dragIndex = -1; }
  void OnDrop(int dataIndex, const Touch& touch);
  ItemCraftView* CellAt(int dataIndex) const;

  Ref<Label> _textBuildingName;
  Ref<BuildingUpgradeButton> _buttonUpgrade;
  Ref<CraftingItemDragEventTrigger> _dragItem;
  int _dragIndex = -1;
};

}  // namespace Game::Scripts::Craft
