// The overlay that covers the screen while a scene loads.
#pragma once

#include "engine/navigation/panel.h"

namespace Game::Scripts {

// Only a picture, which its template fits to the screen.
class ActivitySceneLoading : public Panel {};

}  // namespace Game::Scripts
