#include "ui/view_registry.h"

#include "engine/host/engine_components.h"
#include "world/view/world_templates.h"

namespace Game::Scripts {

void RegisterViews() {
  Hearth::Engine::RegisterEngineComponents();
  RegisterWorldViews();
}

}  // namespace Game::Scripts
