// The hand that points at something on the island. It follows its target, and is not seen while the target is hidden.
#pragma once

#include "quests/view/tutorial/tutorial_hand.h"

namespace Game::Scripts::Tutorial {

class WorldTutorialHand : public AnimatedHand {
 public:
  // The offset is in world units. A small picture is pointed at from its lower right edge, so that the hand does not
  // hide it.
  void PointToTarget(Node& target, Vec2 offset);

 private:
  void LateUpdate() override;
  Vec2 Fingertip() const;

  Ref<Node> _target;
  Vec2 _offset{0};
};

}  // namespace Game::Scripts::Tutorial
