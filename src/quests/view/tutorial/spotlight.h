// Dims the screen but for a circle that closes in on a target.
#pragma once

#include <map>
#include <string>
#include "engine/tween/tween.h"
#include "ui/view_fwd.h"

namespace Hearth::Engine {
class Dimmer;
}  // namespace Hearth::Engine

namespace Game::Scripts::Tutorial {

class Spotlight : public Widget {
 public:
  Tween FocusOnTarget(Node& target, Vec2 offset, bool isOnIsland);

 private:
  void Bind(Binder& bind) override;
  void LateUpdate() override;

  Ref<Dimmer> _dimmer;
  Ref<Node> _target;
  Vec2 _offset{0};
  bool _isOnIsland = false;
};

}  // namespace Game::Scripts::Tutorial
