/*
 * Starts a timer at each enabling; when it runs out, the node goes back to the pool under fxName
 * and the component is deactivated.
 */
#include "ui/assets/auto_return_fx.h"

#include "engine/scene/attributes.h"
#include "ui/assets/scene_pool_manager.h"

namespace Game::Scripts {

void AutoReturnFx::Read(const Attributes& read) {
  read(fxName, "fx-name");
  read(timeLife, "time-life");
}

void AutoReturnFx::OnEnable() {
  After(timeLife, [this] {
    // An effect without a name skips the pool and is only deactivated.
    if (!fxName.empty()) GlobalScenePoolManager::Current().Return(fxName, GetNode());
    SetActive(false);
  });
}

}  // namespace Game::Scripts
