// The system window: where it stands on the desktop, fullscreen, its icon, and the system's events, which WindowInput
// (window_input.h) turns into the engine's input. What it shows is drawn by DrawingInParts (drawing_in_parts.h).
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/listeners.h"
#include "engine/input/input.h"
#include "engine/render/list_changes.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace Hearth::Engine {

class DrawingInParts;
class WindowInput;

// Where the window stands when it is not fullscreen, in the desktop's units, and whether it is fullscreen. The position
// is that of the top left corner of the window manager's frame.
struct WindowPlacement {
  // Centred on the first display without one.
  std::optional<glm::ivec2> Position;
  glm::ivec2 Size{1280, 720};
  bool IsFullscreen = false;
};

// The part of a display that windows may take, without its panels, in the desktop's units.
struct ScreenArea {
  glm::ivec2 Position{0}, Size{0};
};

// How thick the window manager's frame is around the window on each side.
struct WindowFrame {
  glm::ivec2 TopLeft{0}, BottomRight{0};
};

// The placement fitted to the screen that it opens on, which is the one under the middle of its place, or the first
// where none is: no larger than that screen leaves room for, and moved only as far as it takes for the frame to lie
// on it. A place on no screen is dropped, and the window centred on the first. Gives a position wherever there is a
// screen.
WindowPlacement FitToScreens(WindowPlacement placement, std::span<const ScreenArea> screens, WindowFrame frame = {});

class Window {
 public:
  // An off-screen window needs no display and is only for pictures.
  enum class Mode { OnDisplay, OffScreen };
  // In pixels: the player cannot make it smaller. The layout asks of a window half a pixel a screen unit at least,
  // which these give at every shape, as at 1024 by 768.
  static constexpr int LeastWidth = 1024, LeastHeight = 576;
  // The layout serves shapes from 4:3 to the widest: a window is never taller than 4:3, whatever its width.
  static constexpr int TallestHeight(int width) { return width / 4 * 3; }

  // Its size is Screen::PixelSize, or the placement's on a display. Throws when there is no display to open it on.
  Window(const std::string& title, Mode mode, const std::optional<WindowPlacement>& placement = std::nullopt);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Queues input, and follows the window's size and state.
  void PollEvents();
  // Closing the window, SIGINT and SIGTERM all ask.
  bool IsAskedToQuit() const { return _isAskedToQuit; }
  bool IsMinimised() const { return _isMinimised; }
  bool HasFocus() const { return _hasFocus; }
  // F11 and Alt+Enter toggle it. Fullscreen covers the display that the window is on, at the desktop's resolution.
  bool IsFullscreen() const;
  void SetFullscreen(bool isFullscreen);
  // To open the window where it was at the next start.
  WindowPlacement Placement() const;
  // The picture that the desktop shows for the window, as in its task bar, also where it does not know the window for
  // the game's: the pixels of the sprite at this address, read from its page. A sprite that is not there or a page
  // that cannot be read leaves the window without one, and the log says why.
  void SetIcon(std::string_view address);

  // With whether the window has the focus now.
  Listeners<bool> FocusChanged;

  // Both draw the scene as it stands. Show leaves the window as it is when the picture would be the one it shows,
  // and returns whether it drew. On a display the window keeps its last picture in a texture of its own, and when
  // the new one differs from it in a small part of the screen, draws only that part again there and copies the
  // texture to the window, or hands only that part to the window's own pixels (see ShowInParts); a picture that
  // changed much, as in a pan, is drawn straight to the window.
  bool Show();
  Bitmap Capture();
  // Of the screen's pixels, the share that the last picture drawn drew again.
  double LastDrawnShare() const;
  // Of every picture that Show drew so far: how many, the screens of pixels that they drew again, and the passes that
  // drew them, one for each part drawn again or for a picture drawn whole; and of those passes, the ones that copied
  // what lies under the screen's own drawables from the picture kept of it (see DrawList::MarkOver).
  struct Drawing {
    int Pictures = 0;
    double Screens = 0;
    size_t Passes = 0;
    size_t Underlaid = 0;
    // Of the picture of the world under the screen's own drawing, the screens drawn again to bring it up to date.
    double UnderScreens = 0;
  };
  const Drawing& Drawn() const;
  // On a display the window keeps its picture; off the screen only when asked, so that the two ways can be compared.
  void KeepPicture(bool isKept);
  // Where the renderer draws on the processor, a kept picture's parts that changed are read back from it and handed to
  // the window's own pixels, which it shows as they are, rather than copying the whole picture to the window: on a
  // display by itself, off the screen only when asked. A picture drawn straight is presented as before.
  void ShowInParts(bool isInParts);
  // Whether parts are copied and read back through the driver's own calls where it has them (the default), or always
  // through the renderer's, as where it has none: the two ways can then be compared.
  void UseDriverShortcuts(bool isUsed);
  // What the window's own pixels hold where it shows in parts, and the parts of the last picture shown that were
  // handed to them; none where it was presented whole. A picture presented whole reaches the window past its own
  // pixels, so until the next picture shown in parts they may hold an older picture than the one on the screen; that
  // one reads the whole picture into them.
  Bitmap Shown() const;
  const std::vector<PixelRect>& LastShownParts() const;
  // Of the pages uploaded now.
  size_t TextureBytes() const;

 private:
  void Close();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  void Place(const WindowPlacement& placement);
  void FollowPlacement();

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  std::unique_ptr<DrawingInParts> _drawing;
  std::unique_ptr<WindowInput> _input;
  bool _isAskedToQuit = false;
  bool _isMinimised = false;
  bool _hasFocus = true;
  // The last size and position that were neither fullscreen nor maximised.
  WindowPlacement _placement;
};

// Hands a web link to the desktop.
void OpenInBrowser(const std::string& url);

}  // namespace Hearth::Engine
