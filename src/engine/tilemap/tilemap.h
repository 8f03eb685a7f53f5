// One layer of named tiles on an isometric grid.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tilemap/cell_bounds.h"

namespace Hearth::Engine {

class Tilemap {
 public:
  Tilemap() = default;
  explicit Tilemap(CellBounds bounds) : _bounds(bounds), _tiles(bounds.Count()) {}

  const CellBounds& GetBounds() const { return _bounds; }

  // The tile's name: empty where there is no tile, and outside the bounds.
  std::string_view GetTile(Cell cell) const {
    return _bounds.Contains(cell) ? _tiles[_bounds.IndexOf(cell)] : std::string_view();
  }
  bool HasTile(Cell cell) const { return !GetTile(cell).empty(); }
  // A cell outside the bounds is ignored.
  void SetTile(Cell cell, std::string_view name) {
    if (_bounds.Contains(cell)) _tiles[_bounds.IndexOf(cell)] = name;
  }

 private:
  CellBounds _bounds;
  std::vector<std::string> _tiles;
};

}  // namespace Hearth::Engine
