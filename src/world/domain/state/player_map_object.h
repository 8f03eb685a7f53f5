// Everything that can change on one island. It starts as a copy of the island's designed layout.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "world/domain/state/map_object.h"

namespace Com::Orvan::Vode {
struct ResourceBasket;
}

namespace Com::Orvan::Vode::Building {
class PlayerBuildingInMap;
}

namespace Com::Orvan::Vode::Map {

struct ObstacleRegen {
  void Describe(Fields& field);

  int Type = 0;
  // Where objects of this type have regrown and still stand.
  std::vector<Cell> Positions;
  DateTime LastRegenTime = ZeroDateTime;
};

class PlayerMapObject {
 public:
  // Reading fails on two entries with one cell, and on two regrowth records of one type.
  void Describe(Fields& field);

  // Replaces whatever stood there.
  void AddMapObject(int type, Cell position);
  void RemoveMapObject(Cell position);
  // A regrown object that has been cleared frees its slot.
  void SetExploitObstacleRegen(int type, Cell position);
  bool IsContainsObstacle(int type) const;

  void UpdateCharacterPosition(int characterId, Cell position) { CharacterPositions.Replace(characterId, position); }
  // The stored cell, else the island's designed one, else (0, 0).
  Cell GetCharacterPosition(int characterId, int mapId) const;

  // Changed only through AddMapObject and RemoveMapObject, which keep CachedMapObjects in step.
  OrderedMap<Cell, MapObject> MapObjects;
  OrderedMap<Cell, Shared<ResourceBasket>> Baskets;
  OrderedMap<Cell, MapObject> FogOnTop;
  OrderedMap<Cell, MapObject> FogInBetween;
  OrderedMap<int, Cell> CharacterPositions;
  // Those that came with the island; what the player owns at home is in the building component.
  OrderedMap<Cell, Shared<Building::PlayerBuildingInMap>> Buildings;
  OrderedMap<int, ObstacleRegen> MapObjectRegens;

  // Not saved: MapObjects by type.
  std::unordered_map<int, std::vector<MapObject>> CachedMapObjects;
  // Not saved: the island's text in the cloud document, reused while the island is not queued for saving or is
  // unchanged since, and the text from which it was compressed.
  std::string CompressedData;
  std::string CompressedText;

 private:
  void AddCachedObject(MapObject mapObject) { CachedMapObjects[mapObject.Type].push_back(mapObject); }
};

}  // namespace Com::Orvan::Vode::Map
