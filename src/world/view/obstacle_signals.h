// What the obstacles on the island announce. The island and the tutorial, whose views read before the obstacles', hear
// them too, so they lie with the island and name an obstacle as the island knows it: as its touch does (IMapObstacle),
// or as the family's work does (WorkTarget). The three kinds of clearing share one message type.
#pragma once

#include "foundation/signals.h"
#include "obstacles/domain/messages.h"
#include "world/view/map_obstacle.h"

namespace Game::Scripts::Obstacles {

enum class ObstacleState { Free = 0, Selected = 1, Exploiting = 2, Deselect = 3, CantReach = 4 };

struct ObstacleStateUpdate {
  Ref<IMapObstacle> Target;
  ObstacleState State{};
};

// A clearing has been shown to its end.
struct ExploitObstacleSuccess {
  Map::ObstacleExploitOutbound Result;
  // Back in its pool, but still where it stood.
  Ref<IMapObstacle> Obstacle;
  Ref<IMapObstacle> ObstacleAfterExploit;
};

// A basket has been opened, and its view has gone.
struct ExploitBasketSuccess {
  Map::BasketExploitOutbound Result;
  Vec2 Position{0};
};

// A dynamite has gone off. The views of what it cleared are still there, for the receiver to remove.
struct ExploitDynamiteSuccess {
  Shared<Item::DynamiteExplodeResult> Result;
  Vec2 Position{0};
};

}  // namespace Game::Scripts::Obstacles

namespace Com::Orvan::Vode::Signals {

inline constexpr Channel<Game::Scripts::Obstacles::ObstacleStateUpdate> ObstacleStateUpdate{
    MessageType::ObstacleStateUpdate};
// The player has ordered it cleared.
inline constexpr Channel<Ref<Game::Scripts::Character::WorkTarget>> ExploitObstacle{MessageType::ExploitObstacle};
inline constexpr Channel<Game::Scripts::Obstacles::ExploitObstacleSuccess> ExploitObstacleSuccess{
    MessageType::ExploitObstacleSuccess};
// The same signal for an opened basket and for a blast: a channel's name is bound to its payload, so each has one.
inline constexpr Channel<Game::Scripts::Obstacles::ExploitBasketSuccess> ExploitBasketSuccess{
    MessageType::ExploitObstacleSuccess};
inline constexpr Channel<Game::Scripts::Obstacles::ExploitDynamiteSuccess> ExploitDynamiteSuccess{
    MessageType::ExploitObstacleSuccess};

}  // namespace Com::Orvan::Vode::Signals
