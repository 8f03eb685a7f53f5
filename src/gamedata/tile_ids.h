// What kind of thing on an island an id names. Each constant is the first id of its kind.
#pragma once

#include <array>

namespace Com::Orvan::Vode::Adapter::VodeTilemap {

namespace TileType {
inline constexpr int UNDEFINED = 0;
inline constexpr int MAP = 10000000;
inline constexpr int GROUND = 11000000;
inline constexpr int FIELD = 20000000;
inline constexpr int BUILDING = 21000000;
inline constexpr int OBSTACLE_INTERACTABLE = 22000000;
inline constexpr int OBSTACLE_NON_INTERACTABLE = 23000000;
inline constexpr int OBSTACLE_MATERIALS = 30000000;
inline constexpr int ITEMS = 31000000;
inline constexpr int FOG = 32000000;
inline constexpr int BASKET = 33000000;
// Lies inside the range that BASKET opens, so plain baskets end at 33099999.
inline constexpr int BASKET_IN_SHOP = 33100000;
inline constexpr int DYNAMITE = 34000000;
// Must stay in ascending order, because RangeOf keeps the last start that fits. A new kind belongs
// at its numeric place, or ids above it would get the wrong type.
inline constexpr std::array ALL_TYPES{UNDEFINED,
                                      MAP,
                                      GROUND,
                                      FIELD,
                                      BUILDING,
                                      OBSTACLE_INTERACTABLE,
                                      OBSTACLE_NON_INTERACTABLE,
                                      OBSTACLE_MATERIALS,
                                      ITEMS,
                                      FOG,
                                      BASKET,
                                      BASKET_IN_SHOP,
                                      DYNAMITE};
}  // namespace TileType

namespace GroundType {
inline constexpr int WALKABLE_BUILDABLE = 11000000;
inline constexpr int WALKABLE_NON_BUILDABLE = 11100000;
inline constexpr int NON_WALKABLE_NON_BUILDABLE = 11200000;
// Ascending for RangeOf, like the list of tile types.
inline constexpr std::array ALL_TYPES{WALKABLE_BUILDABLE, WALKABLE_NON_BUILDABLE, NON_WALKABLE_NON_BUILDABLE};
}  // namespace GroundType

namespace TileUtils {

// The last of some ascending range starts that is not above `id`; the first when all are.
constexpr int RangeOf(const auto& starts, int id) {
  // An id below every start keeps this first value: with the tile types, -5 gives UNDEFINED.
  int range = starts.front();
  for (const int start : starts) {
    if (start <= id) range = start;
  }
  return range;
}

constexpr int GetTileType(int type) {
  // Fields take up only the first thousand ids of their range, 20000000 to 20000999. The rest, up
  // to 20999999, are buildings: 20000999 gives FIELD and 20001000 gives BUILDING, as does
  // 21000005.
  constexpr int LastField = 20000999;
  const int range = RangeOf(TileType::ALL_TYPES, type);
  return range == TileType::FIELD && type > LastField ? TileType::BUILDING : range;
}

// Meaningful only for ground ids, as the outer ranges are open: 0 gives WALKABLE_BUILDABLE, and a
// building's 21000000 gives NON_WALKABLE_NON_BUILDABLE.
constexpr int GetGroundType(int type) { return RangeOf(GroundType::ALL_TYPES, type); }

// Expects a result of GetGroundType, not a raw tile id: 11000005 is equal to neither constant and
// would count as not walkable.
constexpr bool IsGroundWalkable(int groundType) {
  return groundType == GroundType::WALKABLE_BUILDABLE || groundType == GroundType::WALKABLE_NON_BUILDABLE;
}

}  // namespace TileUtils

}  // namespace Com::Orvan::Vode::Adapter::VodeTilemap

namespace Com::Orvan::Vode {
namespace GroundType = Adapter::VodeTilemap::GroundType;
namespace TileType = Adapter::VodeTilemap::TileType;
namespace TileUtils = Adapter::VodeTilemap::TileUtils;
}  // namespace Com::Orvan::Vode
