/*
 * Draws an island's map as one PNG. Pictures are first gathered by tile id: a flat diamond for
 * each ground type, then the art of objects and buildings. The layers are then walked cell by
 * cell, and WriteCollage paints what was placed in list order, so that order decides what covers
 * what.
 */
#include "island_overview.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/sprite.h"
#include "engine/tilemap/tiled_map.h"
#include "gamedata/tile_ids.h"
#include "pictures.h"

namespace Hearth::Pack {

namespace {

using namespace Engine;

constexpr float Scale = 0.4f;

// From the picture's top left, before scaling.
Vec2 PixelOf(const CellBounds& bounds, Cell cell, Vec2 size) {
  // The middle of the bounds lands in the middle of the picture; y is negated because it grows
  // upwards in units and downwards in pixels.
  return size / 2.0f + bounds.CellCenter(cell) * Vec2(PixelsPerUnit, -PixelsPerUnit);
}

Picture GroundTile(std::string_view color) {
  const Vec2 size = CellSize * PixelsPerUnit;
  return {.Source = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1" fill="{}">)"
                                R"(<path d="M0 .5 1 0 2 .5 1 1Z"/></svg>)",
                                color),
          .Width = static_cast<int>(size.x),
          .Height = static_cast<int>(size.y),
          .Pivot = {size.x / 2, size.y / 2}};
}

}  // namespace

void WriteIslandOverview(const Folders& folders, const std::string& islandId, const fs::path& path) {
  namespace GroundType = Com::Orvan::Vode::GroundType;
  const TiledMap island = TiledMap::Load(folders.Source / "islands" / (islandId + ".tmx"));
  // Cells laid out as a diamond span half the sum of both sides each way: a map of 10 by 6 needs
  // the room of 8 cells.
  const Vec2 size = CellSize * PixelsPerUnit * (static_cast<float>(island.Bounds.Size.x + island.Bounds.Size.y) / 2);

  std::map<std::string, Picture, std::less<>> byTile{
      {std::to_string(GroundType::WALKABLE_BUILDABLE), GroundTile("#a9d95e")},
      {std::to_string(GroundType::WALKABLE_NON_BUILDABLE), GroundTile("#f8e3ac")},
      {std::to_string(GroundType::NON_WALKABLE_NON_BUILDABLE), GroundTile("#1f8fbf")}};
  for (const Picture& picture : ReadPictures(folders)) {
    if (picture.Name.starts_with("om_") || picture.Name.starts_with("building_")) {
      // Cut after the first underscore, so "om_tree_2" serves the tile "tree_2". Where two
      // pictures end up with one id, the later replaces the earlier.
      byTile[picture.Name.substr(picture.Name.find('_') + 1)] = picture;
    }
  }

  // Holds pointers into byTile, whose entries must stay put until the collage is written.
  std::vector<PlacedPicture> placed;
  const auto place = [&](const char* layerName) {
    const Tilemap layer = island.GetLayer(layerName);
    for (const Cell cell : island.Bounds.Cells()) {
      const auto picture = byTile.find(layer.GetTile(cell));
      if (picture != byTile.end()) placed.push_back({&picture->second, PixelOf(island.Bounds, cell, size)});
    }
  };
  place("ground");
  const ptrdiff_t groundTiles = std::ssize(placed);
  place("objects");
  place("buildings");
  // The ground stays beneath. What stands lower in the picture is painted later, and on equal
  // heights objects stay before buildings.
  std::stable_sort(placed.begin() + groundTiles, placed.end(),
                   [](const auto& a, const auto& b) { return a.Pivot.y < b.Pivot.y; });
  WriteCollage(placed, size, Scale, path);
}

}  // namespace Hearth::Pack
