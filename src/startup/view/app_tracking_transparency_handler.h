// Marks the place in the first scene for a platform that asks before tracking. The desktop does not ask.
#pragma once

#include "engine/scene/component.h"

namespace Game::Scripts {

class AppTrackingTransparencyHandler : public Hearth::Engine::Component {};

}  // namespace Game::Scripts
