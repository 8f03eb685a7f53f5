// Where one can walk and build. The tests of a cell are about the loaded island.
#pragma once

#include <optional>
#include <string_view>

#include "foundation/prelude.h"
#include "gamedata/tile_ids.h"

namespace Com::Orvan::Vode::Adapter::VodeTilemap::TileUtils {

// Whether a thing of that type can be walked over.
bool IsWalkable(int type);
bool IsBuildable(int type);
// A tile's name is its type in decimal; any other name is neither walkable nor buildable.
std::optional<int> ParseType(std::string_view name);
bool IsWalkable(std::string_view name);
bool IsBuildable(std::string_view name);

bool IsWalkable(Cell tilePos);
// Walkable, and without a basket.
bool IsWalkableAndEmpty(Cell tilePos);
bool IsBuildable(Cell tilePos);

// Every cell of a footprint passes; an empty footprint always does.
bool IsWalkableAndEmpty(Cell space, Cell tilePos);
bool IsBuildable(Cell space, Cell tilePos);
bool IsBuildable(int type, Cell tilePos);

bool IsBasketOverlap(Cell tilePos);
// Fields are walkable, so the walk grid does not show them. They exist only on the home island.
bool IsFieldOverlap(Cell tilePos);

}  // namespace Com::Orvan::Vode::Adapter::VodeTilemap::TileUtils
