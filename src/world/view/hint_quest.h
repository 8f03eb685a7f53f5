// The arrow that bounces over what the player is looking for.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Game::Scripts::Obstacles {

// One for the island: the picking controller's GetHintQuest. It hides itself after a few seconds.
class HintQuest : public Component {
 public:
  // The arrow's tip is at that point.
  void Show(Vec2 worldPosition);
  void Hide();

 private:
  void Bind(Binder& bind) override;
  Tween Fade(float from, float to, float seconds);

  Ref<SpriteRenderer> _spriteRenderer;
  Tween _startSequence;
};

}  // namespace Game::Scripts::Obstacles
