/*
 * Steps the path agent by the frame's time and then copies its position to the scene node, and
 * picks the point of a path at which a teleport comes out.
 */
#include "world/view/characters/ai_tycoon.h"

#include <algorithm>

#include "engine/time/clocks.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"

namespace Game::Scripts::AI {

AITycoon::AITycoon() : PathAgent(Map::CurrentIsland::Graph()) {}

Vec2 AITycoon::GetTeleportPosition() const {
  constexpr int NodesToRun = 3;
  const bool crossesTelepoint =
      std::ranges::any_of(Nodes(), [](Cell node) { return Map::CurrentIsland::Graph().IsLinkEnd(node); });
  // With 10 nodes and no link end among them, index 7 is taken; with 3 nodes it is index 2, the
  // last.
  const int fromEnd = GetNodeCount() > NodesToRun && !crossesTelepoint ? NodesToRun : 1;
  return Map::MapUtils::CellToWorldPosition(Nodes().at(GetNodeCount() - fromEnd));
}

void AITycoon::Update() {
  Step(FrameClock::DeltaTime());
  SyncNode();
}

}  // namespace Game::Scripts::AI
