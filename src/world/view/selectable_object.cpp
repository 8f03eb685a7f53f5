/*
 * Tweens a node to the given scale, then to 1 whatever it was before, 0.15 seconds each way.
 */
#include "world/view/selectable_object.h"

#include "engine/tween/tween.h"

namespace Game::Scripts {

Task<> Pop(Node& node, float scale) {
  constexpr float HalfSeconds = 0.15f;
  return ToTask(
      Tween::Sequence(node).Then(Tween::Scale(node, scale, HalfSeconds)).Then(Tween::Scale(node, 1, HalfSeconds)));
}

}  // namespace Game::Scripts
