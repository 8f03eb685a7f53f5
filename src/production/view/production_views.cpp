/*
 * Registers the view classes of the production features in one call, so that templates can create
 * them. Classes that are widgets go through RegisterWidgets, and the others, such as DiningTable,
 * Field and the animals, through ComponentRegistry::Add. The call has to come before the first
 * template that uses one of them is built, and a new view of these features needs both its include
 * and its entry here.
 */
#include "production/view/production_views.h"

#include "engine/ui/ui_components.h"
#include "production/view/animals/animal.h"
#include "production/view/animals/animal_hint.h"
#include "production/view/animals/animal_state_machine.h"
#include "production/view/boost_up/boost_up_item_view.h"
#include "production/view/boost_up/modal_boost_up.h"
#include "production/view/crafting/building_upgrade_button.h"
#include "production/view/crafting/crafting_item_drag_event_trigger.h"
#include "production/view/crafting/crafting_slot_buying.h"
#include "production/view/crafting/crafting_slot_layout.h"
#include "production/view/crafting/crafting_slot_speed_up_button.h"
#include "production/view/crafting/modal_crafting.h"
#include "production/view/crafting/requirement_item_craft_view.h"
#include "production/view/crafting/requirement_layout.h"
#include "production/view/crafting/world_crafting_icon.h"
#include "production/view/crafting/world_crafting_icon_spawner.h"
#include "production/view/dining/dining_food_view.h"
#include "production/view/dining/dining_table.h"
#include "production/view/dining/dining_table_energy_view.h"
#include "production/view/dining/dining_table_slot.h"
#include "production/view/dining/dining_table_slot_layout.h"
#include "production/view/dining/modal_dining_table.h"
#include "production/view/fields/claim_plant_drag_event_trigger.h"
#include "production/view/fields/field.h"
#include "production/view/fields/item_plant_view.h"
#include "production/view/fields/modal_claim_plant.h"
#include "production/view/fields/modal_plant.h"
#include "production/view/fields/plant_item_drag_event_trigger.h"
#include "production/view/fields/speedup_plant_building_action.h"
#include "production/view/fields/world_plant_info.h"
#include "production/view/lists/crafting_event_trigger.h"
#include "production/view/lists/plant_event_trigger.h"
#include "production/view/speed_up_price_tag.h"

namespace Game::Scripts {

// The using directives only shorten the names from the crafting, dining and field namespaces.
// Views from UI, Character and Buildings keep their qualifier in the lists below.
void RegisterProductionViews() {
  using namespace Craft;
  using namespace VodeDiningTable;
  using namespace VodeField;
  // ProductCard stands apart from the modals because the crafting, dining and plant lists share
  // it: a ProductCell binds one whatever its row type.
  RegisterWidgets<ProductCard, SpeedUpPriceTag, UI::BoostUpItemView, UI::ModalBoostUp>();
  RegisterWidgets<ModalCrafting, ItemCraftView, CraftingItemDragEventTrigger, CraftingEventTrigger, CraftingSlotLayout,
                  CraftingSlot, CraftingSlotSpeedUpButton, CraftingSlotBuying, RequirementLayout,
                  RequirementItemCraftView, BuildingUpgradeButton>();
  RegisterWidgets<ModalDiningTable, DiningFoodView, DiningTableSlotLayout, DiningTableSlot, DiningTableEnergyView>();
  // PlantEventTrigger adds nothing to DropArea, yet it needs its own entry as a type of its own.
  RegisterWidgets<ModalPlant, ModalClaimPlant, ItemPlantView, PlantItemDragEventTrigger, ClaimPlantDragEventTrigger,
                  PlantEventTrigger>();
  ComponentRegistry::Add<DiningTable, Field, WorldPlantInfo, SpeedupPlantBuildingAction, Character::AnimalHint,
                         Character::AnimalWatchAdsAction>();
  ComponentRegistry::Add<Character::Animal, Character::AnimalStateMachine>();
  RegisterWidgets<Buildings::WorldCraftingIconSpawner, Buildings::WorldCraftingIcon>();
}

}  // namespace Game::Scripts
