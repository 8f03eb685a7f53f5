// Where the player eats: food is laid on the table from the list, and eating it closes the modal.
#pragma once

#include "production/view/crafting/building_list_modal.h"

namespace Game::Scripts::VodeDiningTable {

class DiningTableSlotLayout;
class ItemDiningTableTab;

class ModalDiningTable : public Craft::BuildingListModal {
 public:
  void Initialize(const Arguments& args) override;
  void WillPushEnter() override;
  void WillPopExit(const Arguments& popArgs) override;

  void ReloadScroll(float scrollPos) override;
  void OnSelect(int index, ListCell* cellView) override;

 private:
  void Bind(Binder& bind) override;
  void InitListeners();
  void ShowFoodLeft();
  // Leaves for the island's first kitchen.
  Task<> GoToClick();

  Ref<DiningTableSlotLayout> _diningTableSlotLayout;
  Ref<Button> _goToButton;
  Ref<Label> _energyQuantity, _textItemName;
  Ref<Node> _infoAnchor, arrow;
  Ref<ItemDiningTableTab> _itemCraftTab;
};

}  // namespace Game::Scripts::VodeDiningTable
