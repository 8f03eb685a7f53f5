// The island that is loaded: its id, its ground and its walk grid. A request never names an island, so every rule
// works on this one.
#pragma once

#include "engine/path/grid_graph.h"
#include "engine/tilemap/tilemap.h"
#include "world/domain/player_map_utils.h"
#include "world/domain/state/map_constant.h"
#include "world/domain/state/player_map_object.h"

namespace Com::Orvan::Vode::Map {

class CurrentIsland {
 public:
  // Takes the island's ground, builds its walk grid from the player's state, and queues it for saving.
  static void Load(int mapId);
  static void Unload();

  static bool IsLoaded() { return Get()._isLoaded; }
  // The home island's until one has been loaded; after Unload, that of the last one.
  static int Id() { return Get()._mapId; }
  static Shared<PlayerMapObject> State() { return PlayerMapUtils::GetOrCreate(Id()); }
  // Both are empty while no island is loaded.
  static const Tilemap& Ground() { return Get()._ground; }
  static GridGraph& Graph() { return Get()._graph; }

 private:
  static CurrentIsland& Get() { return Singleton::Of<CurrentIsland>(); }

  bool _isLoaded = false;
  int _mapId = MapConstant::HOME_MAP_ID;
  Tilemap _ground;
  GridGraph _graph;
};

}  // namespace Com::Orvan::Vode::Map

// The island on which a request acts.
namespace Com::Orvan::Vode::InboundExtension {

inline int GetMapId() { return Map::CurrentIsland::Id(); }
inline const Tilemap& GetTileMap() { return Map::CurrentIsland::Ground(); }
inline GridGraph& GetGraph() { return Map::CurrentIsland::Graph(); }

}  // namespace Com::Orvan::Vode::InboundExtension

// The island on which a result came about.
namespace Com::Orvan::Vode::OutboundExtension {

using InboundExtension::GetMapId;

}  // namespace Com::Orvan::Vode::OutboundExtension
