#include "buildings/domain/building_service.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/domain/state/player.h"
#include "world/domain/island_buildings.h"
#include "world/domain/player_map_utils.h"
#include "world/domain/scriptable_map_data.h"
#include "world/domain/state/map_constant.h"

namespace Com::Orvan::Vode::Building {

using Map::MapConstant::HOME_MAP_ID;

void BuildingService::InitBuilding() {
  // Counted before anything is added, so that a layout with two buildings of a kind hands over both. A decoration
  // that the player has put into storage is still owned.
  std::vector<std::pair<Map::MapObject, bool>> designed;
  for (const Map::MapObject& building : Map::ScriptableMapData::Load(HOME_MAP_ID).buildings) {
    const auto* row = VodeLoader::GetCsv<Csv::BuildingData>().data.Find(building.Type);
    if (!row || !row->isAddToPlayer) continue;
    designed.emplace_back(building, PlayerBuildingCountExtension::CountDecoration(building.Type) > 0);
  }

  auto& inventory = Player::Building();
  const auto island = Map::PlayerMapUtils::GetOrCreate(HOME_MAP_ID);
  for (const auto& [building, isOwned] : designed) {
    const auto [type, position] = building;
    if (!isOwned && !inventory.GetBuildingInHome(position)) {
      inventory.AddBuildingToHome(position, MakeShared<PlayerBuildingInMap>(type, position));
    }
    // Something else may have come to stand here since the building was moved away.
    const auto native = island->Buildings.GetOrDefault(position);
    if (native && native->Type == type) island->Buildings.erase(position);
    if (island->MapObjects.GetOrDefault(position) == building) island->RemoveMapObject(position);
  }
}

}  // namespace Com::Orvan::Vode::Building
