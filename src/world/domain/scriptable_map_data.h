// An island as it was designed, read from content/islands/<id>.tmx.
#pragma once

#include <string>

#include "engine/tilemap/tilemap.h"
#include "world/domain/state/player_map_object.h"

namespace Com::Orvan::Vode::Map {

struct ScriptableMapData {
  // Throws ContentError for a missing or broken map. Each island is read once.
  static const ScriptableMapData& Load(int mapId);
  // Makes Load answer with `data`, in place of the island's file.
  static void Provide(int mapId, ScriptableMapData data);

  Shared<PlayerMapObject> FromScriptableMapData() const;

  Tilemap ground;
  // How cells look, where that is not their ground's default.
  Tilemap paint;
  std::string palette;
  std::vector<MapObject> mapObjects;
  std::vector<MapObject> buildings;
  std::vector<MapObject> fogOnTop;
  std::vector<MapObject> fogInBetween;
};

}  // namespace Com::Orvan::Vode::Map
