/*
 * Fills the seed list by joining three sources for a crop: growing time from PlantData, required
 * level from ItemData and the amount held from the player's inventory.
 */
#include "production/view/fields/field_modals.h"

#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "production/view/beginner_hand.h"
#include "production/view/fields/field.h"
#include "production/view/fields/field_tools.h"
#include "production/view/fields/item_plant_view.h"
#include "ui/view.h"

namespace Game::Scripts::VodeField {

void ItemPlantTab::ReloadData() {
  for (const auto& [itemType, crop] : VodeLoader::GetCsv<Csv::PlantData>().data) {
    const auto row = MakeShared<ItemPlantViewData>();
    row->ItemType = itemType;
    // A crop in PlantData therefore needs an ItemData row too.
    row->RequiredLevel = VodeLoader::GetCsv<Csv::ItemData>().data.at(itemType).levelRequirement.levelNumber;
    row->timeInSeconds = crop.timeInSeconds;
    row->quantity = Player::Item().GetItem(itemType);
    // The level is the only filter, so a seed the player has none of is still listed.
    if (row->IsEnoughLevel()) AddRow(row);
  }
}

}  // namespace Game::Scripts::VodeField
