// The fixed ids and distances of the islands, and what an id says of its island. Distances are in cells.
#pragma once

namespace Com::Orvan::Vode::Map {

namespace MapConstant {

inline constexpr int HOME_MAP_ID = 10001000;
inline constexpr int MAP_OBJECT_NEAR_DISTANCE = 3;
inline constexpr int MAP_OBJECT_OVERLAP_DISTANCE = 8;
inline constexpr int MAP_OBJECT_ADJACENT_DISTANCE = 1;
inline constexpr int FOG_OPEN_DISTANCE = 5;
inline constexpr int BASKET_ITEM_LIMIT = 50;
inline constexpr int BASKET_NEAR_DISTANCE = 5;
inline constexpr int FINDING_RADIUS = 5;
// Seconds from a deletion mark until the island counts as deleted.
inline constexpr int EXIST_TIME_BEFORE_REMOVE = 86400;

}  // namespace MapConstant

// The thousands digit of an island's id. The home island's is that of a story island.
namespace MapType {

inline constexpr int MAIN_MAP = 0;
inline constexpr int STORY_MAP = 1;
inline constexpr int ADVENTURE_MAP = 2;
inline constexpr int EVENT_MAP = 3;

}  // namespace MapType

namespace MapUtils {

constexpr bool IsHomeMap(int mapId) { return mapId == MapConstant::HOME_MAP_ID; }
constexpr int GetMapType(int mapId) { return mapId / 1000 % 10; }

}  // namespace MapUtils

}  // namespace Com::Orvan::Vode::Map
