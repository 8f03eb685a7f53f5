// The picture that follows the finger from the list to the slots.
#pragma once

#include "production/view/crafting/item_craft_view.h"
#include "ui/lists/item_drag.h"

namespace Game::Scripts::Craft {

class CraftingItemDragEventTrigger : public ItemDragEventTrigger {
 public:
  void SetData(int itemType, std::function<void(const Touch&)> onPointerUp);
  void OnPointerUp(const Touch& touch) override;

 private:
  std::function<void(const Touch&)> _onPointerUp;
};

}  // namespace Game::Scripts::Craft
