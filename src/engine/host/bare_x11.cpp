/*
 * Asks the X server directly about its window manager and moves windows without SDL's help. Both
 * public functions first go through one check that the window is on X11 and that all the X calls
 * were found; otherwise one answers false and the other does nothing.
 */
#include "engine/host/bare_x11.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace Hearth::Engine::BareX11 {
namespace {

// The calls that SDL loads the X library for, looked up in it as SDL does, so that the game links no X library itself.
struct Calls {
  // decltype takes just the signature from the X headers, which creates no reference for the
  // linker to resolve.
  decltype(&::XInternAtom) InternAtom = nullptr;
  decltype(&::XGetWindowProperty) GetWindowProperty = nullptr;
  decltype(&::XFree) Free = nullptr;
  decltype(&::XMoveResizeWindow) MoveResizeWindow = nullptr;
  decltype(&::XFlush) Flush = nullptr;
  decltype(&::XDefaultRootWindow) RootWindowOf = nullptr;

  bool IsLoaded() const { return InternAtom && GetWindowProperty && Free && MoveResizeWindow && Flush && RootWindowOf; }
};

template <class Call>
void Find(void* library, const char* name, Call& call) {
  // A name that is not found leaves a null pointer, which IsLoaded then reports.
  call = reinterpret_cast<Call>(SDL_LoadFunction(library, name));
}

const Calls& X() {
  // Looked up once, at the first use, and the library is never unloaded, so the pointers stay
  // valid.
  static const Calls calls = [] {
    Calls found;
    if (void* library = SDL_LoadObject("libX11.so.6")) {
      Find(library, "XInternAtom", found.InternAtom);
      Find(library, "XGetWindowProperty", found.GetWindowProperty);
      Find(library, "XFree", found.Free);
      Find(library, "XMoveResizeWindow", found.MoveResizeWindow);
      Find(library, "XFlush", found.Flush);
      Find(library, "XDefaultRootWindow", found.RootWindowOf);
    }
    return found;
  }();
  return calls;
}

// The window's X display and its X window, if it has them.
bool OnX11(SDL_Window* window, SDL_SysWMinfo& info) {
  // SDL reads the version from the struct before filling it, and fails without it. The library is
  // looked for last, so a window on another display never loads it.
  SDL_VERSION(&info.version);
  return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 && X().IsLoaded();
}

}  // namespace

bool HasNoWindowManager(SDL_Window* window) {
  SDL_SysWMinfo info;
  if (!OnX11(window, info)) return false;
  Display* display = info.info.x11.display;
  // True asks only for an atom that already exists. If nobody ever named it, no window can carry
  // the property, so there is no manager.
  const Atom check = X().InternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return true;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* value = nullptr;
  // Reads one item from the start of the property and leaves it in place. The call succeeds even
  // when the property is absent, with type None and no items, hence the tests of type and count.
  const bool hasMark = X().GetWindowProperty(display, X().RootWindowOf(display), check, 0, 1, False, XA_WINDOW, &type,
                                             &format, &count, &left, &value) == Success &&
                       type == XA_WINDOW && count == 1;
  if (value) X().Free(value);
  return !hasMark;
}

void MoveResize(SDL_Window* window, const SDL_Rect& area) {
  SDL_SysWMinfo info;
  // X rejects a zero size, and a negative one would turn huge in the unsigned casts.
  if (!OnX11(window, info) || area.w <= 0 || area.h <= 0) return;
  X().MoveResizeWindow(info.info.x11.display, info.info.x11.window, area.x, area.y, static_cast<unsigned>(area.w),
                       static_cast<unsigned>(area.h));
  // Xlib queues requests; the flush sends this one now.
  X().Flush(info.info.x11.display);
}

}  // namespace Hearth::Engine::BareX11
