/*
 * Swells a node to 1.2 and back to 1, dropping any bump still running.
 */
#include "shell/main_screen/target_flying_item.h"

namespace Game::Scripts::UI {

void TargetFlyingItem::DoScale() {
  _bump.Kill();
  _bump = Tween::Sequence(*this).Then(Tween::Scale(GetNode(), 1.2f, 0.07f)).Then(Tween::Scale(GetNode(), 1, 0.14f));
}

}  // namespace Game::Scripts::UI
