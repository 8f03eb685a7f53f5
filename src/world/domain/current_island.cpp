/*
 * Replaces the one loaded island: the old one is unloaded first, and the new id and ground are set
 * before Init reads them to build the grid.
 */
#include "world/domain/current_island.h"

#include "world/domain/fog_service.h"
#include "world/domain/graph_extension.h"
#include "world/domain/scriptable_map_data.h"
#include "world/domain/state/map_serializer.h"

namespace Com::Orvan::Vode::Map {

void CurrentIsland::Load(int mapId) {
  const Tilemap& ground = ScriptableMapData::Load(mapId).ground;
  Unload();
  CurrentIsland& island = Get();
  island._isLoaded = true;
  island._mapId = mapId;
  island._ground = ground;
  MapSerializer::AddMapToSave(mapId);
  MapPathfindingService::Init();
}

void CurrentIsland::Unload() {
  // Waiting fog has to open while the old id and grid still stand.
  Singleton::Of<FogService>().FinishPendingOpenings();
  CurrentIsland& island = Get();
  island._isLoaded = false;
  island._ground = {};
  island._graph = {};
}

}  // namespace Com::Orvan::Vode::Map
