#include "ui/view_registry.h"

#include "engine/host/engine_components.h"

namespace Game::Scripts {

void RegisterViews() { Hearth::Engine::RegisterEngineComponents(); }

}  // namespace Game::Scripts
