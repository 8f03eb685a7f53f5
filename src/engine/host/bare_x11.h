// Where the display is X11's and no window manager runs, as on a bare X server, nothing lays a fullscreen window out
// for the screen: SDL takes it for done and draws for the whole screen into the window at its old size. These do what
// a window manager would.
#pragma once

struct SDL_Rect;
struct SDL_Window;

namespace Hearth::Engine::BareX11 {

// Whether the window is on an X display that no window manager has taken, as the manager's own mark on the root
// window tells. False on any other display.
bool HasNoWindowManager(SDL_Window* window);
// Moves and sizes the X window itself, in the desktop's units, past SDL.
void MoveResize(SDL_Window* window, const SDL_Rect& area);

}  // namespace Hearth::Engine::BareX11
