// Where the next thing from the shop or the storage is first put down.
#pragma once

#include <optional>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Building {

enum class ConstructionSource {
  BuildingInShop = 0,
  DecorationInShop = 1,
  DynamiteInShop = 2,
  Storage = 3,
  Upgrade = 4
};

}  // namespace Com::Orvan::Vode::Building

namespace Com::Orvan::Vode::Map {

namespace FieldFinder {

// The cell for another field beside the one just placed, if the player may have another and one fits.
std::optional<Cell> CheckFieldSpawn(int buildingType, Cell previousTilemapPos);

}  // namespace FieldFinder

namespace DecorationFinder {

// The same for a decoration: there must be another in the storage, or one that the player may and can buy.
std::optional<Cell> CheckDecorationSpawn(int buildingType, Cell previousTilemapPos,
                                         Building::ConstructionSource constructionSource);

}  // namespace DecorationFinder

namespace TutorialFinder {

// The first buildings have fixed spots; any other starts from the camera's position.
Vec2 GetBuildingPosition(int buildingType, Vec2 cameraPosition);
Cell FindNearestValidBuildable(int buildingType, Vec2 cameraPosition);

}  // namespace TutorialFinder

}  // namespace Com::Orvan::Vode::Map
