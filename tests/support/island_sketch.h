// Small islands drawn as text: one string a row from y = 0 on, one character a cell from x = 0 on.
//
//   . buildable     , walkable only     ~ sea     # a rock
//   f fog on buildable ground           F fog on a rock          = fog on the sea
#pragma once

#include <string>
#include <vector>

#include "gamedata/tile_ids.h"
#include "world/domain/scriptable_map_data.h"

namespace Hearth::Testing {

inline constexpr int SketchRock = 30005001;
inline constexpr int SketchFog = 32000001;

inline Com::Orvan::Vode::Map::ScriptableMapData SketchIsland(const std::vector<std::string>& rows) {
  using namespace Com::Orvan::Vode;
  const CellBounds bounds{{0, 0}, {static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size())}};
  Map::ScriptableMapData island{.ground = Tilemap(bounds), .palette = "home"};
  for (const Cell cell : bounds.Cells()) {
    const char sign = rows[cell.y].at(cell.x);
    const int ground = sign == ',' ? GroundType::WALKABLE_NON_BUILDABLE : GroundType::WALKABLE_BUILDABLE;
    if (sign != '~' && sign != '=') island.ground.SetTile(cell, std::to_string(ground));
    if (sign == '#' || sign == 'F') island.mapObjects.push_back({SketchRock, cell});
    if (sign == 'f' || sign == 'F' || sign == '=') island.fogOnTop.push_back({SketchFog, cell});
  }
  return island;
}

}  // namespace Hearth::Testing
