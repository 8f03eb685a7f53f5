// Which of SDL's video drivers the window and the message box open on.
#pragma once

namespace Hearth::Engine {

// Without a runtime folder no Wayland display can be reached, and trying prints a complaint: such a display is skipped.
void SkipUnreachableWayland();
// Without a display SDL falls back on a driver that shows nothing: whether it did.
bool IsBlindFallback();

}  // namespace Hearth::Engine
