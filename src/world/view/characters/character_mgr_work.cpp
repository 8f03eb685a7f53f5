// CharacterMgr's dealings with the things on the island: who can reach them, the queue of ordered obstacles, and the
// choice of the next one.
#include <algorithm>
#include <optional>

#include "engine/core/random.h"
#include "gamedata/tile_ids.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "ui/shell_links.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/domain/state/resource_basket.h"
#include "world/domain/tile_rules.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/characters/work_target.h"
#include "world/view/island_links.h"

namespace Game::Scripts::Character {
namespace {

using Map::CurrentIsland;
using Map::MapConstant::MAP_OBJECT_NEAR_DISTANCE;

// The player level from which an order also selects the next obstacle: at 4 nothing is selected,
// at 5 it is.
constexpr int AutoSelectLevel = 5;

std::optional<Cell> NearestByPath(const Flood& flood, std::vector<Cell> cells) {
  // Unreachable cells go first, since only the others have a path worth comparing. With paths of 7
  // and 4 nodes left, the cell with 4 is chosen, even if the other is closer in a straight line.
  std::erase_if(cells, [&](Cell cell) { return !flood.Reaches(cell); });
  if (cells.empty()) return std::nullopt;
  return std::ranges::min(cells, {}, [&](Cell cell) { return flood.PathTo(cell).size(); });
}

// Those that the player's level allows, in the island's order.
std::vector<Ref<WorkTarget>> ClearableNear(Cell fromPosition, bool skipCurrentPosition) {
  std::vector<Ref<WorkTarget>> near;
  for (const auto& [cell, object] : CurrentIsland::State()->MapObjects) {
    if (!object.IsInDistance(fromPosition, MAP_OBJECT_NEAR_DISTANCE) || (skipCurrentPosition && cell == fromPosition) ||
        TileUtils::GetTileType(object.Type) != TileType::OBSTACLE_MATERIALS) {
      continue;
    }
    // The island's state may list an object that has no view to work on.
    const auto view = Manager::IslandLinks::Get().WorkAt(cell);
    if (view && view->IsOpenToWork()) near.push_back(view);
  }
  return near;
}

}  // namespace

const Flood& CharacterMgr::FloodFrom(const Character& character) {
  const GridGraph& graph = CurrentIsland::Graph();
  const Cell start = graph.NearestWalkable(character.Position()).value_or(Cell{});
  const auto known = _floods.find(start);
  // A flood is computed once per starting cell and kept until the next Update. Adding entries to a
  // std::map leaves references to the others valid, so the caller may hold this one while more are
  // made, but not across a frame.
  return (known != _floods.end() ? known : _floods.emplace(start, graph.FloodFrom(start)).first)->second;
}

// The list is taken by value because the coroutine goes on after the caller's own list may be
// gone. Candidates are tried in order, and the first who can get there is the answer, not the
// closest one.
Task<CheckReachAbilityData> CharacterMgr::CheckReachAbility(int type, Cell tileMapPos, Characters listCheckCharacter) {
  if (listCheckCharacter.empty()) listCheckCharacter = GetFitWeightCharacters(-1, true);
  if (!_isActive || listCheckCharacter.empty()) co_return CheckReachAbilityData{};

  const std::vector<Cell> beside = Map::MapUtils::GetAdjacentSpace(type, tileMapPos);
  // With no walkable cell beside the object nobody can reach it, so neither the wait nor a flood
  // is needed.
  if (std::ranges::any_of(beside, [](Cell cell) { return TileUtils::IsWalkable(cell); })) {
    co_await NextFrame();
    // The manager may have been destroyed during the wait; its members must not be touched after
    // that.
    if (IsDestroyed()) throw Cancelled();
    for (const auto& candidate : listCheckCharacter) {
      const std::optional<Cell> nearest = NearestByPath(FloodFrom(*candidate), beside);
      if (nearest) co_return CheckReachAbilityData{true, candidate, tileMapPos, *nearest};
    }
  }
  // Only the character is filled in, so the cells mean nothing unless `reachable` is true.
  co_return CheckReachAbilityData{.character = Random::Pick(listCheckCharacter)};
}

Task<CheckReachAbilityData> CharacterMgr::CheckReachObstacleAbility(Ref<WorkTarget> obstacle, bool ignoreState) {
  const Characters fitting = GetFitWeightCharacters(obstacle->Weight(), ignoreState);
  if (fitting.empty()) co_return CheckReachAbilityData{};
  const CheckReachAbilityData answer = co_await CheckReachAbility(obstacle->WorkKind(), obstacle->WorkCell(), fitting);
  // A failed search leaves the previously stored cell as it was.
  if (answer.reachable) obstacle->SetStandCell(answer.nearestPosition);
  co_return answer;
}

bool CharacterMgr::IsQueued(const Ref<WorkTarget>& obstacle) const {
  return std::ranges::find(_queueObstacle, obstacle) != _queueObstacle.end();
}

void CharacterMgr::OrderExploitObstacle(const Ref<WorkTarget>& obstacle) {
  // Queued before Dispatch, which hands out only queued obstacles and, if the cost cannot be met,
  // cancels this one along with the rest.
  if (!IsQueued(obstacle)) _queueObstacle.push_back(obstacle);
  Dispatch(obstacle).Forget();

  const bool leavesSuccessor = obstacle->LeavesSuccessor();
  if (!leavesSuccessor && Player::Money().Level >= AutoSelectLevel && !ShellLinks::Get().IsTutorialShowing()) {
    AutoSelectNearbyObstacle(obstacle->WorkCell(), true).Forget();
  }
}

Task<> CharacterMgr::Dispatch(Ref<WorkTarget> obstacle) {
  if (!obstacle->IsEnoughCost()) {
    // The member is emptied before anyone is told, so a cancelled obstacle that leads back here
    // finds an empty queue and cannot disturb the loop.
    for (const auto& queued : std::exchange(_queueObstacle, {})) {
      if (queued) queued->CancelExploit();
    }
    co_return;
  }

  // Asks only those who are free. If nobody is, or nobody free can get there, the obstacle stays
  // queued for OnCharacterFinishJob to hand out later.
  const CheckReachAbilityData answer = co_await CheckReachObstacleAbility(obstacle, false);
  // During the search the character may have been given another obstacle, or this one another character.
  if (!answer.reachable || !answer.character->CanMove() || !IsQueued(obstacle)) co_return;
  // Removed before the job starts, so that no other character can be given it as well.
  std::erase(_queueObstacle, obstacle);
  answer.character->ExploitObstacle(*obstacle, Map::MapUtils::CellToWorldPosition(obstacle->StandCell()));
}

void CharacterMgr::OnCharacterFinishJob(int characterId) {
  // Saves the position first, whether or not another job follows.
  OnUpdateCharacterPosition(characterId);
  const auto character = _characters.GetOrDefault(characterId);
  if (!character || !character->CanMove()) return;

  // A blast may have taken an obstacle while it waited.
  std::erase_if(_queueObstacle, [](const auto& queued) { return !queued || !queued->IsExploiting(); });
  // Takes the oldest obstacle that suits this character. With weights 3, 2 and 0 waiting, strength
  // 2 gets the second, and the first keeps its place.
  const auto next = std::ranges::find_if(_queueObstacle, [characterId](const auto& queued) {
    return queued->Weight() < 1 || queued->Weight() == GetCharacterStrength(characterId);
  });
  if (next == _queueObstacle.end()) return;
  // Copied before the erase, which invalidates the iterator.
  const Ref<WorkTarget> obstacle = *next;
  _queueObstacle.erase(next);
  character->ExploitObstacle(*obstacle, Map::MapUtils::CellToWorldPosition(obstacle->StandCell()));
}

Task<> CharacterMgr::AutoSelectNearbyObstacle(Cell fromPosition, bool skipCurrentPosition) {
  std::vector<Task<CheckReachAbilityData>> checks;
  for (const auto& obstacle : ClearableNear(fromPosition, skipCurrentPosition)) {
    // All the checks are created before the first is awaited, so they can share one frame's wait
    // and its floods.
    checks.push_back(CheckReachAbility(obstacle->WorkKind(), obstacle->WorkCell(),
                                       GetFitWeightCharacters(obstacle->Weight(), true)));
  }

  std::vector<Ref<WorkTarget>> available;
  for (const auto& check : checks) {
    const CheckReachAbilityData answer = co_await check;
    if (!answer.reachable) continue;
    // Looked up again by cell, since the obstacle may have gone while the search waited.
    const auto obstacle = Manager::IslandLinks::Get().WorkAt(answer.objectPosition);
    if (!obstacle) continue;
    obstacle->SetStandCell(answer.nearestPosition);
    if (obstacle->CanSelectToExploit() && !IsQueued(obstacle)) available.push_back(obstacle);
  }
  if (available.empty()) co_return;

  // Distance is counted from the cell where the worker would stand, not from the obstacle's own.
  const auto distance = [fromPosition](const auto& one) { return ManhattanDistance(one->StandCell(), fromPosition); };
  std::ranges::min(available, {}, distance)->SelectForWork();
}

void CharacterMgr::AutoSelectNearbyBasket(Cell fromPosition, bool skipCurrentPosition) {
  // Takes the first basket within range in the order of the keys, which need not be the nearest.
  for (const Cell cell : CurrentIsland::State()->Baskets.Keys()) {
    if (ManhattanDistance(cell, fromPosition) > MAP_OBJECT_NEAR_DISTANCE) continue;
    if (skipCurrentPosition && cell == fromPosition) continue;
    if (const auto basket = Manager::IslandLinks::Get().WorkAt(cell)) basket->SelectForWork();
    return;
  }
}

}  // namespace Game::Scripts::Character
