/*
 * Reads an island's designed map into lists of typed objects, keeps the result in memory, and
 * makes fresh player state from it. Load looks in the shared store and, on a miss, exports the
 * file and stores it through Provide, so a layout provided beforehand is used without touching the
 * file. FromScriptableMapData builds new objects on each call, so what happens to the player's
 * island does not change the layout.
 */
#include "world/domain/scriptable_map_data.h"

#include <map>

#include "buildings/domain/state/player_building_in_map.h"
#include "engine/core/content.h"
#include "engine/tilemap/tiled_map.h"
#include "world/domain/tile_rules.h"

namespace Com::Orvan::Vode::Map {
namespace {

struct Layouts {
  // A std::map keeps its elements in place, so references from Load stay valid while other islands
  // are added. Provide for the same id assigns over the element, and holders of a reference then
  // see the new layout.
  std::map<int, ScriptableMapData> ByIsland;
};

bool IsObstacle(int tileType) {
  return tileType == TileType::OBSTACLE_INTERACTABLE || tileType == TileType::OBSTACLE_NON_INTERACTABLE ||
         tileType == TileType::OBSTACLE_MATERIALS || tileType == TileType::DYNAMITE;
}

// Turns a designer's layers into lists of objects.
class TilemapSerializer {
 public:
  explicit TilemapSerializer(const std::filesystem::path& file) : _file(file.string()), _map(TiledMap::Load(file)) {}

  ScriptableMapData Export() const {
    // A map without a ground layer or a palette is refused here, before any object is read.
    if (!_map.Layers.contains("ground")) throw ContentError(_file, 1, "the map has no ground layer");
    const auto palette = _map.Properties.find("palette");
    if (palette == _map.Properties.end()) throw ContentError(_file, 1, "the property palette is missing");

    ScriptableMapData data{.ground = _map.GetLayer("ground"),
                           .paint = _map.GetLayer("paint"),
                           .palette = palette->second,
                           .fogOnTop = Objects("fog_on_top"),
                           .fogInBetween = Objects("fog_in_between")};
    // Objects from both layers are sorted by their own type, not by the layer's name, so an
    // obstacle drawn on the buildings layer still lands in mapObjects.
    ExportObstacleAndBuilding("objects", data);
    ExportObstacleAndBuilding("buildings", data);
    return data;
  }

 private:
  void ExportObstacleAndBuilding(std::string_view layer, ScriptableMapData& data) const {
    for (const MapObject& object : Objects(layer)) {
      const int tileType = TileUtils::GetTileType(object.Type);
      // A tile of any other type, such as fog, is dropped from these two layers without an error.
      if (tileType == TileType::BUILDING) data.buildings.push_back(object);
      if (IsObstacle(tileType)) data.mapObjects.push_back(object);
    }
  }

  std::vector<MapObject> Objects(std::string_view layer) const {
    const Tilemap tiles = _map.GetLayer(layer);
    std::vector<MapObject> objects;
    for (int i = 0; i < _map.Bounds.Count(); ++i) {
      const Cell cell = _map.Bounds.CellAt(i);
      if (!tiles.HasTile(cell)) continue;
      const std::optional<int> type = TileUtils::ParseType(tiles.GetTile(cell));
      if (!type) {
        throw ContentError(fmt::format("{}: \"{}\" at {} of {} is not an id", _file, tiles.GetTile(cell), cell, layer));
      }
      objects.push_back({*type, cell});
    }
    return objects;
  }

  std::string _file;
  TiledMap _map;
};

}  // namespace

const ScriptableMapData& ScriptableMapData::Load(int mapId) {
  auto& layouts = Singleton::Of<Layouts>().ByIsland;
  if (!layouts.contains(mapId)) {
    // An export that throws stores nothing, so the next Load tries the file again.
    Provide(mapId, TilemapSerializer(Content::Root() / fmt::format("islands/{}.tmx", mapId)).Export());
  }
  return layouts.at(mapId);
}

void ScriptableMapData::Provide(int mapId, ScriptableMapData data) {
  Singleton::Of<Layouts>().ByIsland[mapId] = std::move(data);
}

Shared<PlayerMapObject> ScriptableMapData::FromScriptableMapData() const {
  const auto island = MakeShared<PlayerMapObject>();
  for (const auto& [type, cell] : mapObjects) island->AddMapObject(type, cell);
  for (const auto& [type, cell] : buildings) {
    island->Buildings.Replace(cell, MakeShared<Building::PlayerBuildingInMap>(type, cell));
  }
  for (const MapObject& fog : fogOnTop) island->FogOnTop.Replace(fog.Position, fog);
  for (const MapObject& fog : fogInBetween) island->FogInBetween.Replace(fog.Position, fog);
  return island;
}

}  // namespace Com::Orvan::Vode::Map
