// Which of SDL's video drivers the window and the message box open on.
#include "engine/host/video_driver.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace Hearth::Engine {

void SkipUnreachableWayland() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  if (!std::getenv("XDG_RUNTIME_DIR") && !(display && display[0] == '/')) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

bool IsBlindFallback() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

}  // namespace Hearth::Engine
