#include "startup/view/startup_views.h"

#include "engine/ui/ui_components.h"
#include "startup/view/modal_force_update.h"
#include "startup/view/screen_splash_art.h"

namespace Game::Scripts {

void RegisterStartupViews() { RegisterWidgets<ScreenSplashArt, ModalForceUpdate>(); }

}  // namespace Game::Scripts
