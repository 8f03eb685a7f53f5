// Runs the scene in real time: fixed steps at sixty a second, and one picture after each batch of them, or ten a
// second while the window does not have the focus.
#pragma once

#include <functional>

namespace Hearth::Engine {

class Window;

// Ends the loop, as closing the window does.
void RequestQuit();
bool IsQuitRequested();

// Returns when the window is asked to quit. No frame runs between onPause(true), when the window is minimised, and
// onPause(false). `afterSteps` runs between the frames and the picture, outside any frame.
void RunFrameLoop(Window& window, const std::function<void(bool)>& onPause,
                  const std::function<void()>& afterSteps = {});

}  // namespace Hearth::Engine
