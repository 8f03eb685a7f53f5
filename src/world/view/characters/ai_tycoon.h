// Walks its node along paths on the loaded island.
#pragma once

#include "engine/path/path_agent.h"
#include "engine/scene/node.h"
#include "foundation/prelude.h"

namespace Game::Scripts::AI {

class AITycoon : public Component, public PathAgent {
 public:
  AITycoon();

  int GetNodeCount() const { return static_cast<int>(Nodes().size()); }
  void ForceClearPath() { ClearPath(); }
  // Where a long trip comes out: two nodes before the end, or at the end of a short path or one through a telepoint.
  // There must be a path.
  Vec2 GetTeleportPosition() const;
  // Brings the node to where the agent is, after a jump.
  void SyncNode() { GetNode().SetPosition(Position()); }

 private:
  void Update() override;
};

}  // namespace Game::Scripts::AI
