// The glow on a selected obstacle, and on each of those that a blast would clear.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "foundation/prelude.h"

namespace Game::Scripts::Obstacles {

class Obstacle;

// A tinted copy of the obstacle's picture, and a ring on the ground. It hangs under that picture while it shows.
class ObstacleHighlight : public Component {
 public:
  static constexpr char Address[] = "obstacle_highlight";

  // A dynamite also gets its blast outlined.
  void SetTarget(Obstacle& obstacle, bool isAutoDisable);
  void Hide();

 private:
  void Bind(Binder& bind) override;
  void Disable();

  Ref<SpriteRenderer> spriteRenderer;
  Ref<Node> _ring;
  bool _isOnDynamite = false;
};

}  // namespace Game::Scripts::Obstacles
