// One thing that stands on an island: an obstacle, a piece of fog, or a designed building.
#pragma once

#include <vector>

#include "engine/tilemap/cell_bounds.h"
#include "foundation/prelude.h"

namespace Hearth::Platform {
class Value;
}

namespace Com::Orvan::Vode {
enum class Form;
}

namespace Com::Orvan::Vode::Map {

struct MapObject {
  // Saved as [type, x, y]. The older form {"0": type, "1": [x, y]} is still read.
  Platform::Value Write(Form form) const;
  void Read(const Platform::Value& stored, Form form);

  bool IsInDistance(Cell position, int distance) const { return ManhattanDistance(position, Position) <= distance; }
  bool operator==(const MapObject&) const = default;

  int Type = 0;
  // The footprint spreads from here towards +x and +y.
  Cell Position;
};

namespace MapObjectExtension {

// Nearest first, by straight-line distance.
void SortByDistance(std::vector<MapObject>& objects, Cell cameraCell);

}  // namespace MapObjectExtension

}  // namespace Com::Orvan::Vode::Map
