/*
 * Describes one island for saving and loading, and keeps two views of its objects: MapObjects by
 * cell and CachedMapObjects by type. Adding and removing update both, and the view by type answers
 * whether an obstacle type is still there. Loading rebuilds both by adding the objects that it
 * read one at a time.
 */
#include "world/domain/state/player_map_object.h"

#include <algorithm>

#include "buildings/domain/state/player_building_in_map.h"
#include "foundation/json/fields.h"
#include "gamedata/tables/map_tables.h"
#include "world/domain/state/resource_basket.h"

namespace Com::Orvan::Vode::Map {

void ObstacleRegen::Describe(Fields& field) {
  field(Type, "0");
  field(Positions, "1");
  field(LastRegenTime, "2");
}

void PlayerMapObject::Describe(Fields& field) {
  const auto cellOf = std::mem_fn(&MapObject::Position);
  // Filled only for writing; when reading it starts empty and takes the objects before they are
  // added to the map.
  std::vector<MapObject> objects = field.IsReading() ? std::vector<MapObject>() : MapObjects.Values();
  field(objects, Fields::None, "0");
  field.Keyed(Baskets, Fields::None, "1", [](const auto& basket) { return basket->Position; });
  field.Keyed(FogOnTop, Fields::None, "2", cellOf);
  field.Keyed(FogInBetween, Fields::None, "3", cellOf);
  field(CharacterPositions, Fields::None, "4");
  field.Keyed(Buildings, Fields::None, "5", [](const auto& building) { return building->GetPosition(); });
  field.Keyed(MapObjectRegens, Fields::None, "7", std::mem_fn(&ObstacleRegen::Type));

  if (!field.IsReading()) return;
  MapObjects.clear();
  CachedMapObjects.clear();
  // A repeated cell is no damage here: the later object holds.
  for (const MapObject& object : objects) AddMapObject(object.Type, object.Position);
}

void PlayerMapObject::AddMapObject(int type, Cell position) {
  // The old object must leave the list of its own type, which may not be the new one. If type 5 on
  // a cell gives way to type 7, it goes from list 5 before the new one joins list 7; otherwise
  // IsContainsObstacle(5) could stay true.
  if (const MapObject* replaced = MapObjects.Find(position)) std::erase(CachedMapObjects[replaced->Type], *replaced);
  MapObjects.Replace(position, {type, position});
  AddCachedObject({type, position});
}

void PlayerMapObject::RemoveMapObject(Cell position) {
  const MapObject* removed = MapObjects.Find(position);
  if (!removed) return;
  // The list is cleaned before the map entry is erased, because the pointer refers to that entry.
  std::erase(CachedMapObjects[removed->Type], *removed);
  MapObjects.erase(position);
}

void PlayerMapObject::SetExploitObstacleRegen(int type, Cell position) {
  // A type without a regrowth record is passed over.
  if (ObstacleRegen* regen = MapObjectRegens.Find(type)) std::erase(regen->Positions, position);
}

bool PlayerMapObject::IsContainsObstacle(int type) const {
  const auto objects = CachedMapObjects.find(type);
  // Removing the last object of a type leaves an empty list under its key, so finding the key is
  // not enough.
  return objects != CachedMapObjects.end() && !objects->second.empty();
}

Cell PlayerMapObject::GetCharacterPosition(int characterId, int mapId) const {
  if (const Cell* stored = CharacterPositions.Find(characterId)) return *stored;
  const auto* island = VodeLoader::GetCsv<Csv::MapData>().GetMapById(mapId);
  const auto* start = island ? island->GetCharacterById(characterId) : nullptr;
  return start ? Cell{start->characterPosX, start->characterPosY} : Cell{};
}

}  // namespace Com::Orvan::Vode::Map
