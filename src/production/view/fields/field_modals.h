// The plant modal's list of seeds.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "production/view/fields/item_plant_view.h"
#include "production/view/lists/product_list.h"

namespace Game::Scripts::VodeField {

class ClaimPlantDragEventTrigger;
class PlantItemDragEventTrigger;

// Lists only the crops whose level the player has reached.
class ItemPlantTab : public ProductTab<ItemPlantView> {
 public:
  explicit ItemPlantTab(IScrollController& controller) : ProductTab(controller, "plant_item") {}

 private:
  void ReloadData() override;
};

}  // namespace Game::Scripts::VodeField
