// What an obstacle's id says about it. A clearable one reads 30GGGNNN: its material group, and its number from 1.
#pragma once

#include "gamedata/item_ids.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode {

namespace ObstacleConstant {
inline constexpr int OBSTACLE_NUMBER_MATERIAL = 1000;
inline constexpr int OBSTACLE_GRASS_START_ID = 30001001;
inline constexpr int OBSTACLE_STICK_START_ID = 30002001;
inline constexpr int OBSTACLE_LOG_START_ID = 30003001;
inline constexpr int OBSTACLE_PALM_LOG_START_ID = 30004001;
inline constexpr int OBSTACLE_ROCK_START_ID = 30005001;
inline constexpr int OBSTACLE_CLAY_START_ID = 30006001;
inline constexpr int OBSTACLE_DYNAMITE_ORIGIN_ID = 34002;
}  // namespace ObstacleConstant

// The material groups that have a clearing sound.
enum class ExploitSfx { Root = 0, Grass = 1, Stick = 2, Log = 3, PalmLog = 4, Rock = 5, Clay = 6, Gift = 99 };

namespace ObstacleUtils {

constexpr bool IsInGroup(int type, int startId) {
  return type >= startId && type - startId < ObstacleConstant::OBSTACLE_NUMBER_MATERIAL;
}
constexpr bool IsGrassObstacle(int type) { return IsInGroup(type, ObstacleConstant::OBSTACLE_GRASS_START_ID); }
constexpr bool IsStickObstacle(int type) { return IsInGroup(type, ObstacleConstant::OBSTACLE_STICK_START_ID); }
constexpr bool IsLogObstacle(int type) { return IsInGroup(type, ObstacleConstant::OBSTACLE_LOG_START_ID); }
constexpr bool IsPalmLogObstacle(int type) { return IsInGroup(type, ObstacleConstant::OBSTACLE_PALM_LOG_START_ID); }
constexpr bool IsRockObstacle(int type) { return IsInGroup(type, ObstacleConstant::OBSTACLE_ROCK_START_ID); }
constexpr bool IsDynamiteOnMap(int type) { return type / 1000 == ObstacleConstant::OBSTACLE_DYNAMITE_ORIGIN_ID; }

// The material group, which need not be an ExploitSfx.
constexpr int GetExploitSfx(int type) { return type / 1000 % 1000; }
constexpr bool HasExploitSfx(int type) {
  const auto group = static_cast<ExploitSfx>(GetExploitSfx(type));
  return (group >= ExploitSfx::Root && group <= ExploitSfx::Clay) || group == ExploitSfx::Gift;
}

// The kinds of clearing cost, which decide what a player who lacks it is offered.
constexpr bool IsNeedKey(const Resource& cost) { return cost.Is(ResourceType::ITEM, ItemIds::ChestKey); }
constexpr bool IsNeedItemRare(const Resource& cost) {
  return cost.IsItem() && ItemUtils::GetItemType(cost.resourceId) == ItemType::RARE;
}

}  // namespace ObstacleUtils

}  // namespace Com::Orvan::Vode
