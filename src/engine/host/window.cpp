// The system window: opened on a display or off the screen, placed on the screens and fitted to them, fullscreen, its
// icon, and its own events followed. What it shows is drawn by DrawingInParts, and its input is WindowInput's.
#include "engine/host/window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/assets/sprite.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/host/bare_x11.h"
#include "engine/host/drawing_in_parts.h"
#include "engine/host/video_driver.h"
#include "engine/host/window_input.h"
#include "engine/render/view.h"

namespace Hearth::Engine {
namespace {

// The usable part of each display, first the first.
std::vector<ScreenArea> Screens() {
  std::vector<ScreenArea> screens;
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
      screens.push_back({{bounds.x, bounds.y}, {bounds.w, bounds.h}});
    }
  }
  return screens;
}

// The sprite's pixels, read from its page a band of rows at a time.
Bitmap PixelsOf(const Sprite& sprite) {
  const Texture& page = *sprite.Page;
  const glm::ivec2 pageSize =
      page.IsPacked() ? glm::ivec2(page.Width, page.Height) : glm::ivec2(page.Pixels.Width, page.Pixels.Height);
  // Its top left: the texture coordinates count rows from the top, and Max is the picture's top right.
  const glm::ivec2 from(RoundToInt(sprite.Uv.Min.x * pageSize.x), RoundToInt(sprite.Uv.Max.y * pageSize.y));
  Bitmap pixels(RoundToInt(sprite.Size.x), RoundToInt(sprite.Size.y));
  const auto copyRows = [&](const Bitmap& band, int top) {
    if (from.x < 0 || from.x + pixels.Width > band.Width) {
      throw ContentError(fmt::format("{}: {} lies outside its page", page.Path.string(), sprite.Address));
    }
    for (int y = std::max(from.y, top); y < std::min(from.y + pixels.Height, top + band.Height); ++y) {
      std::copy_n(&band.At(from.x, y - top), pixels.Width, &pixels.At(0, y - from.y));
    }
  };
  if (!page.IsPacked()) {
    copyRows(page.Pixels, 0);
    return pixels;
  }
  auto path = page.Path;
  BitmapReader reader(path += Texture::Extension);
  // Only the bands that its rows lie in are decoded.
  while (reader.NextRows() > 0 && reader.NextRow() < from.y + pixels.Height) {
    if (reader.NextRow() + reader.NextRows() <= from.y) {
      reader.Skip();
    } else {
      copyRows(reader.Next(), reader.Row());
    }
  }
  return pixels;
}

bool TogglesFullscreen(const SDL_KeyboardEvent& event) {
  const bool isEnter = event.keysym.sym == SDLK_RETURN || event.keysym.sym == SDLK_KP_ENTER;
  return !event.repeat && (event.keysym.sym == SDLK_F11 || (isEnter && event.keysym.mod & KMOD_ALT));
}

}  // namespace

Window::Window(const std::string& title, Mode mode, const std::optional<WindowPlacement>& placement) {
  if (mode == Mode::OffScreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    SkipUnreachableWayland();
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // The window's own pixels in memory, which the parts of a kept picture are handed to, rather than a texture that
  // would be drawn whole again.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsBlindFallback()) {
    Close();
    throw std::runtime_error("There is no display to open a window on");
  }
  const Vec2 size = Screen::PixelSize();
  _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                             RoundToInt(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  _renderer =
      _window ? SDL_CreateRenderer(_window, -1, mode == Mode::OnDisplay ? SDL_RENDERER_PRESENTVSYNC : 0) : nullptr;
  if (!_renderer) {
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("Cannot open a window: " + reason);
  }
  // For the triangles drawn with no texture, as those of a page are.
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  if (mode == Mode::OnDisplay) SDL_SetWindowMinimumSize(_window, LeastWidth, LeastHeight);
  _drawing = std::make_unique<DrawingInParts>(_window, _renderer, mode == Mode::OnDisplay);
  _input = std::make_unique<WindowInput>(_window);
  // Until a text field takes the keyboard.
  SDL_StopTextInput();
  FollowPlacement();
  if (mode == Mode::OnDisplay && placement) Place(*placement);
  HandleWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
}

WindowPlacement FitToScreens(WindowPlacement placement, std::span<const ScreenArea> screens, WindowFrame frame) {
  // Far beyond any screen, and small enough that nothing below overflows.
  constexpr int Far = 1 << 20;
  const glm::ivec2 outside = glm::clamp(frame.TopLeft, glm::ivec2(0), glm::ivec2(Far)) +
                             glm::clamp(frame.BottomRight, glm::ivec2(0), glm::ivec2(Far));
  glm::ivec2 size = glm::clamp(placement.Size, glm::ivec2(Window::LeastWidth, Window::LeastHeight), glm::ivec2(Far));
  size.y = std::min(size.y, Window::TallestHeight(size.x));
  if (screens.empty()) {
    placement.Size = size;
    return placement;
  }
  const ScreenArea* screen = nullptr;
  if (placement.Position) {
    const glm::ivec2 middle = glm::clamp(*placement.Position, glm::ivec2(-Far), glm::ivec2(Far)) + (size + outside) / 2;
    for (const ScreenArea& area : screens) {
      if (glm::all(glm::greaterThanEqual(middle, area.Position)) &&
          glm::all(glm::lessThan(middle, area.Position + area.Size))) {
        screen = &area;
        break;
      }
    }
  }
  if (!screen) {
    screen = &screens.front();
    placement.Position.reset();
  }
  // A screen smaller than the least window gets the least window, from its corner.
  size = glm::max(glm::min(size, screen->Size - outside), glm::ivec2(Window::LeastWidth, Window::LeastHeight));
  size.y = std::min(size.y, Window::TallestHeight(size.x));
  const glm::ivec2 first = screen->Position, last = screen->Position + screen->Size - size - outside;
  const glm::ivec2 wanted = placement.Position.value_or(screen->Position + (screen->Size - size - outside) / 2);
  placement.Position = glm::max(glm::min(wanted, last), first);
  placement.Size = size;
  return placement;
}

void Window::Place(const WindowPlacement& wanted) {
  WindowFrame frame;
  if (SDL_GetWindowBordersSize(_window, &frame.TopLeft.y, &frame.TopLeft.x, &frame.BottomRight.y,
                               &frame.BottomRight.x) != 0) {
    frame = {};
  }
  const WindowPlacement placement = FitToScreens(wanted, Screens(), frame);
  SDL_SetWindowSize(_window, placement.Size.x, placement.Size.y);
  if (placement.Position) {
    SDL_SetWindowPosition(_window, placement.Position->x, placement.Position->y);
  } else {
    SDL_SetWindowPosition(_window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  FollowPlacement();
  if (placement.IsFullscreen) SetFullscreen(true);
}

void Window::PollEvents() {
  _input->FollowTextArea();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: _isAskedToQuit = true; return;
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_RENDER_TARGETS_RESET:
      // The kept picture's pixels are lost.
      return _drawing->LoseTargets();
    case SDL_RENDER_DEVICE_RESET:
      // And with them every texture.
      return _drawing->LoseTextures();
    case SDL_KEYDOWN:
      if (TogglesFullscreen(event.key)) return SetFullscreen(!IsFullscreen());
      break;
  }
  _input->Queue(event);
}

void Window::HandleWindowEvent(int kind) {
  // The system may have lost what the window showed, or the picture no longer fits it.
  if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SHOWN || kind == SDL_WINDOWEVENT_SIZE_CHANGED ||
      kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) {
    _drawing->LoseShown();
  }
  if (kind == SDL_WINDOWEVENT_SIZE_CHANGED) {
    int width = 0, height = 0;
    // A window made taller than its width allows, or narrower under its height, is made lower.
    SDL_GetWindowSize(_window, &width, &height);
    if (!IsFullscreen() && height > TallestHeight(width)) SDL_SetWindowSize(_window, width, TallestHeight(width));
    SDL_GetRendererOutputSize(_renderer, &width, &height);
    Screen::SetPixelSize(width, height);
    FollowPlacement();
  } else if (kind == SDL_WINDOWEVENT_MOVED) {
    FollowPlacement();
  } else if (kind == SDL_WINDOWEVENT_MINIMIZED) {
    _isMinimised = true;
    _input->CancelHeld();
  } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) {
    _isMinimised = false;
  } else if (kind == SDL_WINDOWEVENT_FOCUS_GAINED || kind == SDL_WINDOWEVENT_FOCUS_LOST) {
    _hasFocus = kind == SDL_WINDOWEVENT_FOCUS_GAINED;
    FocusChanged.Invoke(_hasFocus);
  }
}

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool isFullscreen) {
  const bool wasFullscreen = IsFullscreen();
  // The place that leaving fullscreen gives back, as it stands now, even if its events have not come yet.
  if (isFullscreen && !wasFullscreen) FollowPlacement();
  if (SDL_SetWindowFullscreen(_window, isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning("Cannot {} fullscreen: {}", isFullscreen ? "go" : "leave", SDL_GetError());
  } else if (isFullscreen && !wasFullscreen && BareX11::HasNoWindowManager(_window)) {
    // Without a window manager nothing lays the window out for the display, while SDL takes it for the display's
    // size: the picture drawn for the whole display would be cut to the window.
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(_window), 0), &display) == 0) {
      BareX11::MoveResize(_window, display);
    }
  } else if (wasFullscreen && !isFullscreen) {
    // Without a window manager nothing gives the window its place back either, and SDL goes on taking it for the
    // display's: the window would keep a corner of a picture drawn for the whole display, and save the display's size
    // as its own. A window manager that does restore it restores the same size.
    SDL_SetWindowSize(_window, _placement.Size.x, _placement.Size.y);
    if (_placement.Position && BareX11::HasNoWindowManager(_window)) {
      BareX11::MoveResize(_window,
                          {_placement.Position->x, _placement.Position->y, _placement.Size.x, _placement.Size.y});
    }
  }
  // A window manager may not report the change, so the picture follows at once.
  HandleWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
}

WindowPlacement Window::Placement() const {
  WindowPlacement placement = _placement;
  placement.IsFullscreen = IsFullscreen();
  return placement;
}

void Window::FollowPlacement() {
  if (SDL_GetWindowFlags(_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
  glm::ivec2 position, size, border(0);
  SDL_GetWindowPosition(_window, &position.x, &position.y);
  SDL_GetWindowSize(_window, &size.x, &size.y);
  // The window is placed by its frame before the window manager has framed it, so the frame's corner is kept.
  SDL_GetWindowBordersSize(_window, &border.y, &border.x, nullptr, nullptr);
  _placement.Position = position - border;
  _placement.Size = size;
}

Window::~Window() { Close(); }

void Window::Close() {
  // The renderer takes its textures with it.
  _drawing.reset();
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Show() { return _drawing->Show(); }
Bitmap Window::Capture() { return _drawing->Capture(); }
double Window::LastDrawnShare() const { return _drawing->LastDrawnShare(); }
const Window::Drawing& Window::Drawn() const { return _drawing->Drawn(); }
void Window::KeepPicture(bool isKept) { _drawing->KeepPicture(isKept); }
void Window::ShowInParts(bool isInParts) { _drawing->ShowInParts(isInParts); }
void Window::UseDriverShortcuts(bool isUsed) { _drawing->UseDriverShortcuts(isUsed); }
Bitmap Window::Shown() const { return _drawing->Shown(); }
const std::vector<PixelRect>& Window::LastShownParts() const { return _drawing->LastShownParts(); }
size_t Window::TextureBytes() const { return _drawing->TextureBytes(); }

void Window::SetIcon(std::string_view address) {
  Bitmap icon;
  try {
    const Sprite* sprite = Sprites::Find(address);
    if (!sprite) throw ContentError(fmt::format("there is no sprite {}", address));
    icon = PixelsOf(*sprite);
  } catch (const MissingContent&) {
    // Told as the game starts, where nothing can be played.
    throw;
  } catch (const ContentError& error) {
    Log::Warning("The window has no icon: {}", error.what());
    return;
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Pixels.data()), icon.Width, icon.Height, 32,
                                         icon.Width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Log::Warning("Cannot set the window's icon: {}", SDL_GetError());
    return;
  }
  // The window copies the pixels.
  SDL_SetWindowIcon(_window, surface);
  SDL_FreeSurface(surface);
}

void OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace Hearth::Engine
