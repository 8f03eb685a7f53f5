/*
 * Gives the rules an island's state by passing its id to MapService::InitMap.
 */
#include "world/domain/player_map_utils.h"

#include "world/domain/map_service.h"

namespace Com::Orvan::Vode::Map::PlayerMapUtils {

Shared<PlayerMapObject> GetOrCreate(int mapId) { return Singleton::Of<MapService>().InitMap(mapId); }

}  // namespace Com::Orvan::Vode::Map::PlayerMapUtils
