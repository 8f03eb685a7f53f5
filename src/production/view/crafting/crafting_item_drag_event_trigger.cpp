/*
 * Shows the dragged item's sprite and hands the touch that ends the drag to a callback that runs
 * at most once for each SetData.
 */
#include "production/view/crafting/crafting_item_drag_event_trigger.h"

#include "buildings/view/building.h"
#include "production/view/crafting/building_upgrade_button.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"

namespace Game::Scripts::Craft {

void CraftingItemDragEventTrigger::SetData(int itemType, std::function<void(const Touch&)> onPointerUp) {
  Image().SetSprite(SpriteUtils::GetResourceSprite(ResourceType::ITEM, itemType));
  _onPointerUp = std::move(onPointerUp);
}

void CraftingItemDragEventTrigger::OnPointerUp(const Touch& touch) {
  SetActive(false);
  GoBack();
  // Emptied before the call, so a callback set during it is kept.
  if (const auto onPointerUp = std::exchange(_onPointerUp, {})) onPointerUp(touch);
}

}  // namespace Game::Scripts::Craft
