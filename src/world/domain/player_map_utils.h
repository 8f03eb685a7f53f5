// The player's state of an island, as the rules reach it.
#pragma once

#include "world/domain/state/player_map_object.h"

namespace Com::Orvan::Vode::Map::PlayerMapUtils {

// Made from the island's layout on first use (MapService::InitMap). Throws when there is no such island.
Shared<PlayerMapObject> GetOrCreate(int mapId);

}  // namespace Com::Orvan::Vode::Map::PlayerMapUtils
