// Reads an isometric TMX map in the form that docs/islands.md describes.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/tilemap/tilemap.h"

namespace Hearth::Engine {

struct TiledMap {
  // Throws ContentError with the file, line and reason of the first fault.
  static TiledMap Load(const std::filesystem::path& file);

  // A layer that the map lacks has no tiles.
  Tilemap GetLayer(std::string_view name) const;

  CellBounds Bounds;
  std::map<std::string, std::string, std::less<>> Properties;
  std::map<std::string, Tilemap, std::less<>> Layers;
};

}  // namespace Hearth::Engine
