// Searches of the loaded island for a cell where something fits.
#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Map {

namespace FieldPosFinder {

// Of the four places one footprint away from `position`, those where another such building fits.
std::vector<Cell> Find(int buildingType, Cell position);

}  // namespace FieldPosFinder

namespace NearestBuildablePosFinder {

// The nearest cell where the building fits. A search that gives up answers with the cell under `position`.
Cell FindFirst(int buildingType, Vec2 position);

}  // namespace NearestBuildablePosFinder

namespace NearestEmptyPosFinder {

// Walkable cells without a basket, in square rings around the start; fewer than asked when the island has no more.
std::vector<Cell> Find(Cell start, int numberPos);
// The same, off the fields too, which are walkable: for what would lie on a crop and take the taps meant for it.
std::vector<Cell> FindOffFields(Cell start, int numberPos);
std::vector<Cell> Find(Vec2 position, int numberPos);

}  // namespace NearestEmptyPosFinder

}  // namespace Com::Orvan::Vode::Map
