#include "production/view/production_views.h"

#include "engine/ui/ui_components.h"
#include "production/view/animals/animal.h"
#include "production/view/animals/animal_hint.h"
#include "production/view/boost_up/boost_up_views.h"
#include "production/view/crafting/building_upgrade_button.h"
#include "production/view/crafting/crafting_slot_layout.h"
#include "production/view/crafting/modal_crafting.h"
#include "production/view/crafting/requirement_layout.h"
#include "production/view/dining/dining_food_view.h"
#include "production/view/dining/dining_table.h"
#include "production/view/dining/dining_table_energy_view.h"
#include "production/view/dining/dining_table_slots.h"
#include "production/view/dining/modal_dining_table.h"
#include "production/view/fields/field.h"
#include "production/view/fields/field_modals.h"
#include "production/view/fields/field_tools.h"
#include "production/view/fields/world_plant_info.h"
#include "production/view/lists/drop_area.h"

namespace Game::Scripts {

void RegisterProductionViews() {
  using namespace Craft;
  using namespace VodeDiningTable;
  using namespace VodeField;
  RegisterWidgets<ProductCard, SpeedUpPriceTag, UI::BoostUpItemView, UI::ModalBoostUp>();
  RegisterWidgets<ModalCrafting, ItemCraftView, CraftingItemDragEventTrigger, CraftingEventTrigger, CraftingSlotLayout,
                  CraftingSlot, CraftingSlotSpeedUpButton, CraftingSlotBuying, RequirementLayout,
                  RequirementItemCraftView, BuildingUpgradeButton>();
  RegisterWidgets<ModalDiningTable, DiningFoodView, DiningTableSlotLayout, DiningTableSlot, DiningTableEnergyView>();
  RegisterWidgets<ModalPlant, ModalClaimPlant, ItemPlantView, PlantItemDragEventTrigger, ClaimPlantDragEventTrigger,
                  PlantEventTrigger>();
  ComponentRegistry::Add<DiningTable, Field, WorldPlantInfo, SpeedupPlantBuildingAction, Character::AnimalHint,
                         Character::AnimalWatchAdsAction>();
}

}  // namespace Game::Scripts
