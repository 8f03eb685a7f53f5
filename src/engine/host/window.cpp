#include "engine/host/window.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>
#include <fmt/format.h>
#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/host/bare_x11.h"
#include "engine/render/drawable.h"
#include "engine/render/view.h"
#include "engine/time/clocks.h"

namespace Hearth::Engine {
namespace {

// How often pages that no picture has drawn for their unseen life are given back.
constexpr double UnloadingInterval = 1;
constexpr int CapturedRows = 64;

static_assert(sizeof(Pixel) == sizeof(uint32_t) && std::endian::native == std::endian::little,
              "a pixel's alpha is the highest byte of a word");
static_assert(sizeof(DrawList::Vertex) == 5 * sizeof(float) && std::is_trivially_copyable_v<DrawList::Vertex>,
              "vertices are compared as bytes");

bool HasSameVertices(const DrawList& a, const DrawList& b) {
  return a.Vertices().size() == b.Vertices().size() &&
         std::memcmp(a.Vertices().data(), b.Vertices().data(), a.Vertices().size() * sizeof(DrawList::Vertex)) == 0;
}

// Beyond the pixels that a grey picture's corners fall in, for those that the filter blends in.
constexpr int PartMargin = 2;

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both;
  SDL_UnionRect(&a, &b, &both);
  return both;
}

// The pixels of the page that the batch's triangles sample, with a margin for the filter.
SDL_Rect PartUsed(const DrawList& list, const DrawList::Batch& batch, glm::ivec2 pageSize) {
  Vec2 least(1), most(0);
  for (size_t i = batch.FirstVertex; i < batch.FirstVertex + batch.VertexCount; ++i) {
    least = glm::min(least, list.Vertices()[i].Uv);
    most = glm::max(most, list.Vertices()[i].Uv);
  }
  const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(least * Vec2(pageSize))) - PartMargin, glm::ivec2(0));
  const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(most * Vec2(pageSize))) + PartMargin, pageSize);
  return to.x > from.x && to.y > from.y ? SDL_Rect{from.x, from.y, to.x - from.x, to.y - from.y} : SDL_Rect{0, 0, 1, 1};
}

void MakeGrey(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.Pixels)
    pixel.R = pixel.G = pixel.B = static_cast<uint8_t>(Luminance(pixel.R, pixel.G, pixel.B));
}

// A page that is only opaque white, as the one that shapes of a plain colour are drawn from: sampling it gives the tint
// alone, so such a batch is drawn as coloured triangles with no texture, which the rasteriser shades for far less.
bool IsPlainWhite(const Texture& page) {
  constexpr size_t AtMost = 16;
  return !page.IsPacked() && page.Pixels.Pixels.size() <= AtMost && !page.Pixels.Pixels.empty() &&
         std::ranges::all_of(page.Pixels.Pixels, [](const Pixel& pixel) {
           return pixel.R == 255 && pixel.G == 255 && pixel.B == 255 && pixel.A == 255;
         });
}

Vec2 ToPixels(Vec2 point, float scale, float height) { return {point.x * scale, height - point.y * scale}; }

SDL_Rect ToPixels(const Bounds& box, float scale, float height) {
  const Vec2 topLeft = glm::round(ToPixels({box.Min.x, box.Max.y}, scale, height));
  const Vec2 size = glm::round(ToPixels({box.Max.x, box.Min.y}, scale, height)) - topLeft;
  return {RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(size.x), RoundToInt(size.y)};
}

// Where on the screen, in pixels, the batch may draw.
SDL_Rect ClipOf(const DrawList::Batch& batch) {
  return ToPixels(batch.Clip.value_or(Screen::Area()).Intersection(Screen::Area()), Screen::PixelScale(),
                  Screen::PixelSize().y);
}

// Drawing a part of the picture again into the kept picture, which is then copied whole to the window, is worth it
// while the part is well short of the whole: a pan, whose pictures change in half of the screen or more, is drawn
// straight to the window.
constexpr double MostChangedShare = 0.3;
// Of the grid on which the changed parts are joined into rectangles, in pixels: finer cells draw fewer pixels again,
// cut into more pieces. The rain's drops change a third of the screen on cells of 16, more than MostChangedShare, and a
// little over a quarter on cells of 8.
constexpr int ChangedCell = 8;
// The parts are drawn in one pass, each batch once with its triangles cut to them. A pass for each part drew every
// batch that met it again, and the rasteriser kept what each of those draws needed until the picture was drawn, so the
// parts were held to 128 and the rain's 450 or so on cells of 16, joined to so few, covered nearly half of the screen.
// Each part costs a look at each triangle near it, so beyond this many they are joined where that adds the least area.
constexpr size_t MostParts = 1024;
// Joining costs the square of the rectangles it starts from, so beyond this many the grid is made coarser first, up to
// the coarsest.
constexpr size_t MostJoined = MostParts + MostParts / 2;
constexpr int CoarsestCell = 256;
// Of the opaque rectangles that may hide changes, the least side in pixels: a smaller one hides too little to count.
constexpr int LeastHiding = 24;
// Bringing the picture under the mark up to date is a pass of its own for the rasteriser, which on the processor costs
// as much as some thousands of pixels, most of it waking its threads: what changed there is left behind, and where a
// part of the kept picture meets it, it is drawn over the copy there, while those boxes are not much more than what
// changed, and what changed is not more than this share of the screen. Where more changed, as where the rain splashes
// over the ground, the boxes are so many that drawing them costs more than the pass.
constexpr double LeftBehindWorth = 1;
constexpr double LeastLeftBehind = 16384;
constexpr double MostLeftBehind = 0.025;

// The marked cells as rectangles, on a coarser grid where there would be too many to join.
std::vector<PixelRect> CoverOf(const ChangedCells& cells) {
  int times = 1;
  std::vector<PixelRect> areas = cells.Cover(times);
  while (areas.size() > MostJoined && ChangedCell * times < CoarsestCell) areas = cells.Cover(times *= 2);
  return areas;
}

// A tint's level, rounded half away from none, for a level that is not below none, as a tint cut between two is not:
// the part past the whole level is exact.
uint8_t LevelOf(float level) {
  const int whole = static_cast<int>(level);
  return static_cast<uint8_t>(whole + (level - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{0, 0, 0, 0};
  SDL_IntersectRect(&a, &b, &both);
  return both;
}

// The pixels that a box in screen units may touch.
PixelRect PixelsAround(const Bounds& box, float scale, float height) {
  const int left = static_cast<int>(std::floor(box.Min.x * scale)) - 1;
  const int top = static_cast<int>(std::floor(height - box.Max.y * scale)) - 1;
  const int right = static_cast<int>(std::ceil(box.Max.x * scale)) + 1;
  const int bottom = static_cast<int>(std::ceil(height - box.Min.y * scale)) + 1;
  return {left, top, right - left, bottom - top};
}

// Without a runtime folder no Wayland display can be reached, and trying prints a complaint.
void SkipUnreachableWayland() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  if (!std::getenv("XDG_RUNTIME_DIR") && !(display && display[0] == '/')) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
}

// Without a display SDL falls back on a driver that shows nothing.
bool IsBlindFallback() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

// Whether the renderer's pixels are drawn by the processor, into memory, so that reading a few of them back and
// handing them to the window costs far less than copying a whole picture to it: on a graphics card it would be the
// other way round.
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl") ||
      !SDL_GL_GetCurrentContext()) {
    return false;
  }
  constexpr unsigned RendererName = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(RendererName)) : nullptr;
  if (!name) return false;
  const std::string_view rasteriser(name);
  return rasteriser.starts_with("llvmpipe") || rasteriser.starts_with("softpipe") ||
         rasteriser.starts_with("Software Rasterizer");
}

// Reads rows of the picture bound for reading into memory top row first, where the driver can (IsIn): glReadPixels
// gives the bottom row first, and the kept picture lies upside down, so its parts can go straight into the window's own
// pixels with no buffer between.
class TurnedRows {
 public:
  // Of the renderer's context, current as it is made.
  static bool IsIn(SDL_Renderer* renderer) {
    return DrawsOnTheProcessor(renderer) && SDL_GL_ExtensionSupported("GL_MESA_pack_invert") && Find();
  }
  // Found again each time, since the library behind them is let go of with the last window that uses it.
  static std::optional<TurnedRows> Find() {
    TurnedRows reader;
    reader._pixelStore = reinterpret_cast<PixelStore>(SDL_GL_GetProcAddress("glPixelStorei"));
    reader._readPixels = reinterpret_cast<ReadPixels>(SDL_GL_GetProcAddress("glReadPixels"));
    reader._getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
    return reader._pixelStore && reader._readPixels && reader._getError ? std::optional(reader) : std::nullopt;
  }

  // Of the picture bound for reading, `height` rows high, each box into `pixels` at its own place, top row first, each
  // row `pitch` bytes after the last, as four bytes of blue, green, red and alpha. The driver's state for reading is
  // set once for all of them and its errors looked at once after them. Returns whether they were all read.
  bool Read(std::span<const SDL_Rect> boxes, int height, uint8_t* pixels, int pitch) const {
    // Errors left by the renderer's own calls, as many as a driver keeps; a lost context may keep one for ever.
    for (int left = 8; left > 0 && _getError() != NoError; --left) {
    }
    _pixelStore(PackAlignment, 4);
    _pixelStore(PackRowLength, pitch / 4);
    _pixelStore(PackInvert, 1);
    for (const SDL_Rect& box : boxes) {
      _readPixels(box.x, height - box.y - box.h, box.w, box.h, Bgra, Uint8888Rev,
                  pixels + static_cast<ptrdiff_t>(box.y) * pitch + static_cast<ptrdiff_t>(box.x) * 4);
    }
    _pixelStore(PackInvert, 0);
    _pixelStore(PackRowLength, 0);
    return _getError() == NoError;
  }

 private:
  using PixelStore = void (*)(unsigned, int);
  using ReadPixels = void (*)(int, int, int, int, unsigned, unsigned, void*);
  using GetError = unsigned (*)();
  static constexpr unsigned NoError = 0, PackAlignment = 0x0D05, PackRowLength = 0x0D02, PackInvert = 0x8758,
                            Bgra = 0x80E1, Uint8888Rev = 0x8367;
  PixelStore _pixelStore = nullptr;
  ReadPixels _readPixels = nullptr;
  GetError _getError = nullptr;
};

// A reading of the kept picture costs about as much as this many of its pixels besides its own: the driver looks for
// drawing that it has still to finish, maps the picture and lets go of it again, each time.
constexpr int64_t ReadingCost = 1024;
// Of the boxes last read, how many a part may join.
constexpr size_t MostOpen = 24;

// Into `joined`, boxes that hold every one of `parts`, each part's box or that of parts lying close, wherever joining
// them adds fewer pixels than a reading costs: the drops of the rain mark hundreds of small parts a picture, many of
// them a cell or two apart.
void JoinClose(const std::vector<SDL_Rect>& parts, std::vector<SDL_Rect>& joined, std::vector<size_t>& open) {
  joined.assign(parts.begin(), parts.end());
  std::ranges::sort(joined, {}, [](const SDL_Rect& rect) { return std::pair(rect.y, rect.x); });
  const auto areaOf = [](const SDL_Rect& rect) { return static_cast<int64_t>(rect.w) * rect.h; };
  open.clear();
  size_t count = 0;
  for (const SDL_Rect& part : joined) {
    // A box whose rows between it and the part cost more than a reading is no longer joined: the parts come top first.
    // Nor is one read long before, which lies far to the left or far above.
    std::erase_if(open, [&](size_t box) {
      const SDL_Rect& rect = joined[box];
      return static_cast<int64_t>(part.y - (rect.y + rect.h)) * rect.w > ReadingCost || box + MostOpen < count;
    });
    size_t best = count;
    int64_t least = ReadingCost + 1;
    for (const size_t box : open) {
      const int64_t added = areaOf(Union(joined[box], part)) - areaOf(joined[box]) - areaOf(part);
      if (added < least) {
        least = added;
        best = box;
      }
    }
    if (best < count) {
      joined[best] = Union(joined[best], part);
    } else {
      // Written over a part already taken: `count` never passes the part being looked at.
      joined[count] = part;
      open.push_back(count++);
    }
  }
  joined.resize(count);
}

// A picture of the screen's size that the renderer draws into, copied texel for pixel as it stands.
SDL_Texture* MakePicture(SDL_Renderer* renderer, glm::ivec2 size) {
  SDL_Texture* picture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!picture) return nullptr;
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
  return picture;
}

constexpr unsigned GlTexture2d = 0x0DE1;

// Where the rasteriser draws on the processor, lays the picture's texels out in memory as the window's own pixels are,
// four bytes of blue, green, red and alpha: the renderer asks for red first, and each pixel read back into the
// window's pixels was turned round on the way, most of what the read-back cost. Asked for in these bytes with no size
// of its own, the driver stores a texture as it is handed over where it can. The texels are left undefined. Returns
// whether the driver took it.
bool LayOutAsTheWindow(SDL_Renderer* renderer, SDL_Texture* picture, glm::ivec2 size) {
  constexpr unsigned Rgba = 0x1908, Bgra = 0x80E1, Uint8888Rev = 0x8367, NoError = 0;
  using TexImage = void (*)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*);
  using GetError = unsigned (*)();
  if (!DrawsOnTheProcessor(renderer)) return false;
  const auto texImage = reinterpret_cast<TexImage>(SDL_GL_GetProcAddress("glTexImage2D"));
  const auto getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
  if (!texImage || !getError || SDL_GL_BindTexture(picture, nullptr, nullptr) != 0) return false;
  for (int left = 8; left > 0 && getError() != NoError; --left) {
  }
  texImage(GlTexture2d, 0, static_cast<int>(Rgba), size.x, size.y, 0, Bgra, Uint8888Rev, nullptr);
  const bool isLaidOut = getError() == NoError;
  SDL_GL_UnbindTexture(picture);
  return isLaidOut;
}

// Copies a box of texels from one texture of the renderer's OpenGL to another, as memory, with no drawing.
using CopyTexels = void (*)(unsigned, unsigned, int, int, int, int, unsigned, unsigned, int, int, int, int, int, int,
                            int);

// Where the renderer draws with OpenGL that can copy texels between textures, the function that does.
CopyTexels TexelCopier(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
      !SDL_GL_GetCurrentContext() || !SDL_GL_ExtensionSupported("GL_ARB_copy_image")) {
    return nullptr;
  }
  return reinterpret_cast<CopyTexels>(SDL_GL_GetProcAddress("glCopyImageSubData"));
}

// The name that the renderer's OpenGL knows a texture of `size` texels by, or none where it is not a plain
// two-dimensional texture of that size.
unsigned GlNameOf(SDL_Texture* texture, glm::ivec2 size) {
  constexpr unsigned TextureBinding2d = 0x8069, TextureWidth = 0x1000, TextureHeight = 0x1001;
  using GetIntegers = void (*)(unsigned, int*);
  using GetLevelIntegers = void (*)(unsigned, int, unsigned, int*);
  const auto getIntegers = reinterpret_cast<GetIntegers>(SDL_GL_GetProcAddress("glGetIntegerv"));
  const auto getLevelIntegers = reinterpret_cast<GetLevelIntegers>(SDL_GL_GetProcAddress("glGetTexLevelParameteriv"));
  if (!getIntegers || !getLevelIntegers || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return 0;
  int name = 0;
  glm::ivec2 held(0);
  getIntegers(TextureBinding2d, &name);
  getLevelIntegers(GlTexture2d, 0, TextureWidth, &held.x);
  getLevelIntegers(GlTexture2d, 0, TextureHeight, &held.y);
  SDL_GL_UnbindTexture(texture);
  return held == size && name > 0 ? static_cast<unsigned>(name) : 0;
}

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
  _canKeep = mode == Mode::OnDisplay && SDL_RenderTargetSupported(_renderer);
  _showsParts = _canKeep && DrawsOnTheProcessor(_renderer);
  _readsTurned = TurnedRows::IsIn(_renderer);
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
  const glm::ivec2 first = screen->Position, last = screen->Position + screen->Size - size - outside;
  const glm::ivec2 wanted = placement.Position.value_or(screen->Position + (screen->Size - size - outside) / 2);
  placement.Position = glm::max(glm::min(wanted, last), first);
  placement.Size = size;
  return placement;
}

void ShowMessageBox(const std::string& title, const std::string& text) {
  // The box shows each line at its length, however wide, so the text is broken at spaces.
  constexpr size_t LineLength = 64;
  std::string lines;
  size_t lineStart = 0;
  for (size_t word = 0; word < text.size();) {
    const size_t end = std::min(text.find(' ', word), text.size());
    if (end - lineStart > LineLength && word > lineStart) {
      lines.back() = '\n';
      lineStart = word;
    }
    lines.append(text, word, end - word);
    if (end < text.size()) lines += ' ';
    word = end + 1;
  }
  // On the display that a window would open on, rather than through whichever helper SDL tries first.
  SkipUnreachableWayland();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || IsBlindFallback() ||
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) != 0) {
    Log::Info("No message box could be shown: {}", SDL_GetError());
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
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
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Show() {
  DrawScene(_list);
  const bool isSame = IsSameAsShown();
  if (isSame && !_isShownStale) return false;
  // Where nothing that shows has changed, the window goes on showing the same pixels.
  const Composed composed = Compose(isSame, true, _isShownStale);
  if (composed == Composed::Nothing) return false;
  if (composed == Composed::InBackBuffer) {
    SDL_RenderPresent(_renderer);
    _isSurfaceStale = true;
  }
  _isShownStale = false;
  ++_drawn.Pictures;
  _drawn.Screens += _lastDrawnShare;
  _drawn.Passes += _lastPasses;
  _drawn.Underlaid += _lastUnderlaid;
  _drawn.UnderScreens += std::exchange(_lastUnderShare, 0);
  return true;
}

bool Window::IsSameAsShown() const {
  if (!_hasShown || _shown.BackgroundOf(_shownCamera.Background) != _list.BackgroundOf(ViewCamera::Main().Background) ||
      _list.Batches() != _shown.Batches() || !std::ranges::equal(_list.Indices(), _shown.Indices()) ||
      !HasSameVertices(_list, _shown)) {
    return false;
  }
  return std::ranges::all_of(_list.Batches(), [&](const DrawList::Batch& batch) {
    if (IsPlainWhite(*batch.Page)) return _shownPlain.contains({batch.Page, batch.Page->Version});
    const auto upload = _uploads.find({batch.Page, batch.IsGrey, batch.IsHalfSize});
    return upload != _uploads.end() && upload->second.Handle && upload->second.Version == batch.Page->Version;
  });
}

Bitmap Window::Capture() {
  DrawScene(_list);
  const bool isSame = IsSameAsShown();
  // Read back through the kept picture where there is one, so that what is read is what the kept picture shows.
  Compose(isSame, false, true);
  // What is read back is in the back buffer, not yet shown.
  _isShownStale = _isShownStale || !isSame;
  _lastUnderShare = 0;
  Bitmap picture(RoundToInt(Screen::PixelSize().x), RoundToInt(Screen::PixelSize().y));
  // A band of rows at a time, since the renderer reads into a buffer of its own first.
  for (int top = 0; top < picture.Height; top += CapturedRows) {
    const SDL_Rect rows{0, top, picture.Width, std::min(CapturedRows, picture.Height - top)};
    if (SDL_RenderReadPixels(_renderer, &rows, SDL_PIXELFORMAT_RGBA32, &picture.At(0, top),
                             picture.Width * sizeof(Pixel)) != 0) {
      throw std::runtime_error(fmt::format("Cannot read the picture back: {}", SDL_GetError()));
    }
  }
  for (Pixel& pixel : picture.Pixels) pixel.A = 255;
  return picture;
}

Window::Composed Window::Compose(bool isSame, bool mayDrawStraight, bool mustCopy) {
  _areTrianglesFound = false;
  _vertexPictures.resize(_list.Vertices().size());
  _isBatchHeld.assign(_list.Batches().size(), false);
  FindHeldAlike();
  // Every page drawn is uploaded first, so that a page uploaded since the last picture counts as changed.
  for (const DrawList::Batch& batch : _list.Batches()) {
    const SDL_Rect clip = ClipOf(batch);
    if (!SDL_RectEmpty(&clip) && !IsPlainWhite(*batch.Page)) TextureFor(batch);
  }
  std::optional<std::vector<PixelRect>> areas = isSame ? std::vector<PixelRect>{} : ChangedAreas();
  if (!areas && !mayDrawStraight) {
    // Drawn whole into the kept picture.
    areas.emplace();
    _isKeptStale = true;
  }
  bool isKept = _canKeep && areas && PrepareKept();
  if (isKept && SDL_SetRenderTarget(_renderer, _kept) != 0) {
    Log::Warning("Cannot draw into the kept picture: {}", SDL_GetError());
    KeepPicture(false);
    isKept = false;
  }
  Composed composed = Composed::InBackBuffer;
  if (mayDrawStraight) _shownParts.clear();
  _isUnderFollowed = false;
  _lastUnderlaid = 0;
  if (isKept) {
    const bool wasStale = _isKeptStale;
    _isUpsideDown = true;
    if (_isKeptStale) {
      Paint({});
    } else if (!areas->empty()) {
      Paint(*areas);
    } else {
      _lastDrawnShare = 0;
      _lastPasses = 0;
      // What changed is hidden, but the picture under the screen may show it later.
      if (!isSame && _list.FirstOver()) {
        PlaceVertices(true);
        FollowUnder(UnderUse::Hidden);
      }
    }
    _isUpsideDown = false;
    SDL_SetRenderTarget(_renderer, nullptr);
    _isKeptStale = false;
    const bool isWhole = mustCopy || wasStale;
    if (!isWhole && areas->empty()) {
      composed = Composed::Nothing;
    } else if (!isWhole && mayDrawStraight && _showsParts && ShowParts(*areas)) {
      // The window's own pixels are touched only where a part is handed to them: a whole picture is presented, which
      // spares the memory of the rest of them.
      composed = Composed::Shown;
    } else {
      SDL_RenderCopyEx(_renderer, _kept, nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
    }
  } else {
    Paint({});
    _isKeptStale = true;
  }
  // A picture drawn without following the picture under the screen leaves it behind.
  if (!isSame && !_isUnderFollowed) _isUnderStale = true;
  UnloadUnseenPages();
  for (auto& [key, upload] : _uploads) upload.IsNew = false;
  if (!isSame) std::swap(_list, _shown);
  // When the lists are the same, what was found for `_list` holds for `_shown` too.
  std::swap(_vertexPictures, _shownVertexPictures);
  std::swap(_isBatchHeld, _isShownBatchHeld);
  _shownPlain.clear();
  for (const DrawList::Batch& batch : _shown.Batches()) {
    if (IsPlainWhite(*batch.Page)) _shownPlain.emplace(batch.Page, batch.Page->Version);
  }
  _shownCamera = ViewCamera::Main();
  _hasShown = true;
  return composed;
}

bool Window::ShowParts(const std::vector<PixelRect>& parts) {
  SDL_Surface* surface = SDL_GetWindowSurface(_window);
  // Until the window's pixels have followed a change of size, or where they are of another kind, the kept picture is
  // copied whole.
  if (!surface || surface->w != _keptSize.x || surface->h != _keptSize.y || surface->format->BytesPerPixel != 4) {
    return false;
  }
  if (SDL_SetRenderTarget(_renderer, _kept) != 0) return false;
  _shownRects.clear();
  _shownParts.clear();
  SDL_Rect rows{0, 0, 0, 0};
  for (const PixelRect& part : parts) {
    const SDL_Rect rect = Intersection({part.X, part.Y, part.Width, part.Height}, {0, 0, surface->w, surface->h});
    if (SDL_RectEmpty(&rect)) continue;
    _shownRects.push_back(rect);
    _shownParts.push_back({rect.x, rect.y, rect.w, rect.h});
    rows = SDL_RectEmpty(&rows) ? rect : Union(rows, rect);
  }
  // Each part in one reading, straight into the window's pixels, where they lie as the kept picture's texels do: four
  // bytes of blue, green, red and alpha, which the window takes for one that it leaves out. With no buffer between, a
  // reading costs about its pixels, and the bands' spans below take half as many again as the parts hold.
  const Uint32 format = surface->format->format;
  const std::optional<TurnedRows> turned =
      _readsTurned && (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) ? TurnedRows::Find()
                                                                                               : std::nullopt;
  // After a picture presented whole, which reaches the window past its own pixels, or in pixels made anew, the whole
  // kept picture is read into them once, so that they hold what the window shows; the display still takes the parts.
  const bool isWhole = _isSurfaceStale || surface != _surfaceRead;
  const SDL_Rect whole{0, 0, surface->w, surface->h};
  if (turned && SDL_RenderFlush(_renderer) == 0) {
    if (isWhole) {
      _readRects.assign(1, whole);
    } else {
      JoinClose(_shownRects, _readRects, _openReadings);
    }
    if (turned->Read(_readRects, _keptSize.y, static_cast<uint8_t*>(surface->pixels), surface->pitch)) {
      rows = {0, 0, 0, 0};
      // The boxes read hold the parts and the kept picture's pixels between them, which the window's own pixels there
      // show too: handed over as they were read, the display takes fewer rectangles.
      if (!isWhole) std::swap(_shownRects, _readRects);
    } else {
      Log::Warning("Cannot read the picture straight into the window's pixels");
      _readsTurned = false;
    }
  }
  // A band of rows at a time, since the renderer reads into a buffer of its own first, and in each band the columns
  // that its parts span, those a little apart read together: each reading waits for the rasteriser, and one for each
  // part of each band cost more than drawing them. The kept picture is upside down, so each band's rows come bottom
  // first.
  constexpr int JoinedGap = 64;
  const int bytes = surface->format->BytesPerPixel;
  const std::vector<SDL_Rect>* reading = &_shownRects;
  if (isWhole && !SDL_RectEmpty(&rows)) {
    _readRects.assign(1, whole);
    reading = &_readRects;
    rows = whole;
  }
  bool isRead = true;
  for (int top = rows.y; top < rows.y + rows.h && isRead; top += CapturedRows) {
    const int bottom = std::min(top + CapturedRows, rows.y + rows.h);
    _bandParts.clear();
    for (const SDL_Rect& rect : *reading) {
      if (rect.y < bottom && rect.y + rect.h > top) _bandParts.push_back(&rect);
    }
    std::ranges::sort(_bandParts, {}, [](const SDL_Rect* rect) { return rect->x; });
    for (size_t first = 0; first < _bandParts.size() && isRead;) {
      int right = _bandParts[first]->x + _bandParts[first]->w;
      size_t last = first + 1;
      for (; last < _bandParts.size() && _bandParts[last]->x <= right + JoinedGap; ++last) {
        right = std::max(right, _bandParts[last]->x + _bandParts[last]->w);
      }
      const SDL_Rect span{_bandParts[first]->x, top, right - _bandParts[first]->x, bottom - top};
      const int pitch = span.w * bytes;
      _readPixels.resize(static_cast<size_t>(pitch) * span.h);
      const SDL_Rect flipped{span.x, _keptSize.y - span.y - span.h, span.w, span.h};
      isRead = SDL_RenderReadPixels(_renderer, &flipped, surface->format->format, _readPixels.data(), pitch) == 0;
      for (size_t k = first; k < last && isRead; ++k) {
        const SDL_Rect& rect = *_bandParts[k];
        for (int row = std::max(rect.y, top); row < std::min(rect.y + rect.h, bottom); ++row) {
          std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(row) * surface->pitch +
                          static_cast<ptrdiff_t>(rect.x) * bytes,
                      &_readPixels[static_cast<size_t>(bottom - 1 - row) * pitch +
                                   static_cast<size_t>(rect.x - span.x) * bytes],
                      static_cast<size_t>(rect.w) * bytes);
        }
      }
      first = last;
    }
  }
  SDL_SetRenderTarget(_renderer, nullptr);
  if (isRead && (_shownRects.empty() || SDL_UpdateWindowSurfaceRects(_window, _shownRects.data(),
                                                                     static_cast<int>(_shownRects.size())) == 0)) {
    _isSurfaceStale = false;
    _surfaceRead = surface;
    return true;
  }
  Log::Warning("Cannot show a part of the picture: {}", SDL_GetError());
  _showsParts = false;
  return false;
}

void Window::ShowInParts(bool isInParts) { _showsParts = isInParts && _canKeep && DrawsOnTheProcessor(_renderer); }

void Window::UseDriverShortcuts(bool isUsed) {
  // The pictures are made anew, laid out for the calls that are used, and find the calls to copy between them.
  if (isUsed != _usesShortcuts) DropKept();
  _usesShortcuts = isUsed;
  _readsTurned = isUsed && TurnedRows::IsIn(_renderer);
}

Bitmap Window::Shown() const {
  SDL_Surface* surface = _showsParts ? SDL_GetWindowSurface(_window) : nullptr;
  if (!surface || surface->format->BytesPerPixel != 4) return {};
  Bitmap picture(surface->w, surface->h);
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, picture.Pixels.data(), picture.Width * sizeof(Pixel));
  for (Pixel& pixel : picture.Pixels) pixel.A = 255;
  return picture;
}

std::optional<std::vector<PixelRect>> Window::ChangedAreas() {
  // A pan or a zoom changes the whole picture, so the lists are not compared.
  const ViewCamera& camera = ViewCamera::Main();
  if (!_canKeep || !_hasShown ||
      _shown.BackgroundOf(_shownCamera.Background) != _list.BackgroundOf(camera.Background) ||
      _shownCamera.Position != camera.Position || _shownCamera.HalfHeight != camera.HalfHeight) {
    return std::nullopt;
  }
  const auto isPageChanged = [&](const DrawList::Batch& batch) {
    if (IsPlainWhite(*batch.Page)) return !_shownPlain.contains({batch.Page, batch.Page->Version});
    const auto upload = _uploads.find({batch.Page, batch.IsGrey, batch.IsHalfSize});
    return upload == _uploads.end() || upload->second.IsNew;
  };
  const float scale = Screen::PixelScale();
  const Vec2 size = Screen::PixelSize();
  _changedTriangles = ChangedTriangles(_shown, _list, isPageChanged);
  _areTrianglesFound = true;
  const std::vector<ChangedTriangle>& triangles = _changedTriangles;
  if (!triangles.empty()) {
    // What lies wholly under an opaque panel drawn after it does not show: a page uploaded since the last picture
    // hides nothing of that picture, which was drawn from its older pixels.
    const auto isOpaque = [&](bool isBefore) {
      return [&, isBefore](const DrawList::Batch& batch, const Bounds& uv) {
        if (isBefore && isPageChanged(batch)) return false;
        if (IsPlainWhite(*batch.Page)) return true;
        const auto upload = _uploads.find({batch.Page, batch.IsGrey, batch.IsHalfSize});
        if (upload == _uploads.end() || !upload->second.Handle) return false;
        const Vec2 pageSize(upload->second.PageSize);
        const glm::ivec2 from = glm::ivec2(glm::floor(uv.Min * pageSize)) - 1;
        const glm::ivec2 to = glm::ivec2(glm::ceil(uv.Max * pageSize)) + 1;
        return upload->second.IsOpaque({from.x, from.y, to.x - from.x, to.y - from.y});
      };
    };
    _opaqueBefore = OpaqueRects(_shown, scale, size.y, LeastHiding, isOpaque(true));
    _opaqueAfter = OpaqueRects(_list, scale, size.y, LeastHiding, isOpaque(false));
    // And the opaque cores of the pictures that the screen draws, wherever they lie in the order of drawing.
    const auto cores = [&](const DrawList& list, bool isBefore) {
      return OpaqueRectsOfBoxes(list, scale, size.y, LeastHiding,
                                [&](const DrawList::Batch& batch) { return !isBefore || !isPageChanged(batch); });
    };
    std::ranges::copy(cores(_shown, true), std::back_inserter(_opaqueBefore));
    std::ranges::copy(cores(_list, false), std::back_inserter(_opaqueAfter));
  }
  const glm::ivec2 screen(RoundToInt(size.x), RoundToInt(size.y));
  _changedCells.Reset(screen, ChangedCell);
  if (!triangles.empty()) {
    _opaqueNearBefore.Reset(_opaqueBefore, screen);
    _opaqueNearAfter.Reset(_opaqueAfter, screen);
  }
  for (const ChangedTriangle& triangle : triangles) {
    const PixelRect around = PixelsAround(triangle.Box, scale, size.y);
    const auto opaque = (triangle.IsBefore ? _opaqueNearBefore : _opaqueNearAfter).Near(around);
    const PixelRect shown = ShownPart(around, triangle.Triangle, opaque);
    if (shown.Width <= 0 || shown.Height <= 0) continue;
    std::array<Vec2, 3> corners;
    for (int i = 0; i < 3; ++i) corners[i] = ToPixels(triangle.Corners[i], scale, size.y);
    _changedCells.Mark(corners, shown, triangle.Triangle, opaque);
  }
  std::vector<PixelRect> areas = JoinCheapest(CoverOf(_changedCells), MostParts);
  double changed = 0;
  for (const PixelRect& area : areas) changed += static_cast<double>(area.Width) * area.Height;
  if (changed > MostChangedShare * size.x * size.y) return std::nullopt;
  return areas;
}

bool Window::PrepareKept() {
  const glm::ivec2 size(glm::round(Screen::PixelSize()));
  glm::ivec2 output(0);
  SDL_GetRendererOutputSize(_renderer, &output.x, &output.y);
  // Until the renderer has followed a change of size, the picture is drawn straight.
  if (output != size) return false;
  if (_kept && _keptSize == size) return true;
  DropKept();
  _kept = MakePicture(_renderer, size);
  if (!_kept) {
    Log::Warning("Cannot keep the picture: {}", SDL_GetError());
    _canKeep = false;
    return false;
  }
  _isKeptLaidOut = _usesShortcuts && LayOutAsTheWindow(_renderer, _kept, size);
  _keptSize = size;
  _isKeptStale = true;
  return true;
}

void Window::KeepPicture(bool isKept) {
  _canKeep = isKept && SDL_RenderTargetSupported(_renderer);
  _showsParts = _showsParts && _canKeep;
  if (!_canKeep) DropKept();
}

void Window::DropKept() {
  DropUnder();
  if (_kept) SDL_DestroyTexture(_kept);
  _kept = nullptr;
  _isKeptStale = true;
}

void Window::PlaceVertices(bool isInParts) {
  const float scale = Screen::PixelScale();
  const float height = Screen::PixelSize().y;
  _pixelPositions.clear();
  for (const auto& vertex : _list.Vertices()) {
    _pixelPositions.push_back(_isUpsideDown ? vertex.Position * scale : ToPixels(vertex.Position, scale, height));
  }
  _unblended.assign(_list.Batches().size(), -1);
  _areBoxesPlaced = isInParts;
  if (!isInParts) return;
  _trianglePixels.clear();
  _batchPixels.clear();
  for (const DrawList::Batch& batch : _list.Batches()) {
    Bounds whole{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (size_t i = batch.FirstIndex; i < batch.FirstIndex + batch.IndexCount; i += 3) {
      const Vec2 a = _pixelPositions[batch.FirstVertex + _list.Indices()[i]];
      const Vec2 b = _pixelPositions[batch.FirstVertex + _list.Indices()[i + 1]];
      const Vec2 c = _pixelPositions[batch.FirstVertex + _list.Indices()[i + 2]];
      const Bounds box{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
      _trianglePixels.push_back(box);
      whole = whole.Union(box);
    }
    _batchPixels.push_back(whole);
  }
}

bool Window::FollowUnder(UnderUse use, const std::vector<PixelRect>& parts) {
  // Only the kept picture, drawn upside down, is drawn over the picture under the mark.
  const std::optional<size_t> over = _list.FirstOver();
  if (!over || !_isUpsideDown || !PrepareUnder()) return false;
  std::optional<std::vector<PixelRect>> areas = UnderChanges(*over);
  const Vec2 size = Screen::PixelSize();
  const double screen = static_cast<double>(size.x) * size.y;
  if (areas) {
    double changed = 0;
    for (const PixelRect& area : *areas) {
      _staleUnder.MarkAll(area);
      changed += static_cast<double>(area.Width) * area.Height;
    }
    // Left behind, what lies under the mark is drawn again in the kept picture wherever a part meets the cells, until
    // the picture under the mark is next brought up to date: a picture drawn whole copies all of it.
    const double left = static_cast<double>(_staleUnder.MarkedCount()) * ChangedCell * ChangedCell;
    bool isLeftBehind =
        use != UnderUse::Whole && changed <= MostLeftBehind * screen && left <= MostChangedShare * screen;
    if (isLeftBehind && use == UnderUse::InParts) {
      double whole = 0;
      for (const PixelRect& part : parts) {
        const PixelRect box = _staleUnder.MarkedWithin(part);
        whole += static_cast<double>(box.Width) * box.Height;
      }
      isLeftBehind = whole <= LeftBehindWorth * changed + LeastLeftBehind;
    }
    if (isLeftBehind || _staleUnder.IsEmpty()) {
      _isUnderFollowed = true;
      return true;
    }
    areas = JoinCheapest(CoverOf(_staleUnder), MostParts);
    double stale = 0;
    for (const PixelRect& area : *areas) stale += static_cast<double>(area.Width) * area.Height;
    if (stale > MostChangedShare * screen) areas.reset();
  }
  if (SDL_SetRenderTarget(_renderer, _under) != 0) {
    Log::Warning("Cannot draw into the picture under the screen: {}", SDL_GetError());
    _canUnder = false;
    DropUnder();
    SDL_SetRenderTarget(_renderer, _kept);
    return false;
  }
  PaintUnder(*over, areas);
  _staleUnder.Reset(glm::ivec2(RoundToInt(size.x), RoundToInt(size.y)), ChangedCell);
  SDL_SetRenderTarget(_renderer, _kept);
  _isUnderStale = false;
  _isUnderFollowed = true;
  return true;
}

void Window::Paint(const std::vector<PixelRect>& areas) {
  const Vec2 size = Screen::PixelSize();
  PlaceVertices(!areas.empty());
  const bool isUnder = FollowUnder(areas.empty() ? UnderUse::Whole : UnderUse::InParts, areas);
  const size_t from = isUnder ? *_list.FirstOver() : 0, to = _list.Batches().size();
  SetBackgroundColour();
  const SDL_Rect screen{0, 0, RoundToInt(size.x), RoundToInt(size.y)};
  if (areas.empty()) {
    if (isUnder) {
      CopyUnder({});
    } else {
      SDL_RenderClear(_renderer);
    }
    PaintBatches(screen, from, to);
    _lastDrawnShare = 1;
    _lastPasses = 1;
    _lastUnderlaid = isUnder ? 1 : 0;
  } else {
    double drawn = 0;
    _placedAreas.clear();
    _copiedAreas.clear();
    _wholeAreas.clear();
    for (const PixelRect& area : areas) {
      const SDL_Rect placed = Placed({area.X, area.Y, area.Width, area.Height});
      _placedAreas.push_back(placed);
      drawn += static_cast<double>(area.Width) * area.Height;
      // Where the picture under the mark was left behind, what lies under the mark is drawn over the copy, in the box
      // of the cells left behind.
      const PixelRect left = isUnder ? _staleUnder.MarkedWithin(area) : area;
      if (left != area) _copiedAreas.push_back(placed);
      if (left.Width > 0) _wholeAreas.push_back(Placed({left.X, left.Y, left.Width, left.Height}));
    }
    if (!_copiedAreas.empty()) CopyUnder(_copiedAreas);
    if (!_wholeAreas.empty()) {
      FillAreas(_wholeAreas);
      if (isUnder) PaintWithin(_wholeAreas, 0, from);
    }
    PaintWithin(_placedAreas, from, to);
    _lastDrawnShare = drawn / (size.x * size.y);
    _lastPasses = areas.size();
    _lastUnderlaid = _copiedAreas.size();
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
}

void Window::SetBackgroundColour() {
  const Color background = _list.BackgroundOf(ViewCamera::Main().Background);
  SDL_SetRenderDrawColor(_renderer, RoundToInt(background.R * 255), RoundToInt(background.G * 255),
                         RoundToInt(background.B * 255), 255);
}

void Window::FillAreas(const std::vector<SDL_Rect>& areas) {
  // The fill replaces what was there, and the shapes of a plain colour that follow it are blended again.
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  SDL_RenderFillRects(_renderer, areas.data(), static_cast<int>(areas.size()));
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

std::optional<std::vector<PixelRect>> Window::UnderChanges(size_t over) {
  const float scale = Screen::PixelScale();
  const Vec2 size = Screen::PixelSize();
  const glm::ivec2 screen(RoundToInt(size.x), RoundToInt(size.y));
  const std::optional<size_t> shownOver = _shown.FirstOver();
  // A batch under the mark in one list and over it in the other would be drawn twice or not at all: the lists' batches
  // are paired from their starts and from their ends, and as long as no pair lies across the mark, none is, however
  // many batches come and go over it (as one does where a picture over the mark is drawn from another page).
  if (_isUnderStale || !_hasShown || !shownOver || *shownOver != over || !PairsOnOneSide(_shown, _list, over) ||
      _shown.BackgroundOf(_shownCamera.Background) != _list.BackgroundOf(ViewCamera::Main().Background) ||
      _shownCamera.Position != ViewCamera::Main().Position ||
      _shownCamera.HalfHeight != ViewCamera::Main().HalfHeight || _staleUnder.Size() != screen) {
    return std::nullopt;
  }
  const auto isPageChanged = [&](const DrawList::Batch& batch) {
    if (IsPlainWhite(*batch.Page)) return !_shownPlain.contains({batch.Page, batch.Page->Version});
    const auto upload = _uploads.find({batch.Page, batch.IsGrey, batch.IsHalfSize});
    return upload == _uploads.end() || upload->second.IsNew;
  };
  size_t under = 0;
  for (size_t i = 0; i < over; ++i) under += _list.Batches()[i].IndexCount / 3;
  size_t shownUnder = 0;
  for (size_t i = 0; i < over; ++i) shownUnder += _shown.Batches()[i].IndexCount / 3;
  _underCells.Reset(screen, ChangedCell);
  // Every change under the mark, even where what is drawn over it hides it: the picture under it is copied wherever
  // the picture changes, hidden there or not. Only the opaque cores of pictures under the mark hide a change there.
  if (!_areTrianglesFound) _changedTriangles = ChangedTriangles(_shown, _list, isPageChanged);
  _areTrianglesFound = true;
  const auto cores = [&](const DrawList& list, bool isBefore) {
    return OpaqueRectsOfBoxes(list, scale, size.y, LeastHiding,
                              [&](const DrawList::Batch& batch) { return !isBefore || !isPageChanged(batch); });
  };
  if (!_changedTriangles.empty()) {
    _opaqueNearBefore.Reset(cores(_shown, true), screen, shownUnder);
    _opaqueNearAfter.Reset(cores(_list, false), screen, under);
  }
  for (const ChangedTriangle& triangle : _changedTriangles) {
    if (triangle.Triangle >= (triangle.IsBefore ? shownUnder : under)) continue;
    std::array<Vec2, 3> corners;
    for (int i = 0; i < 3; ++i) corners[i] = ToPixels(triangle.Corners[i], scale, size.y);
    const PixelRect around = PixelsAround(triangle.Box, scale, size.y);
    _underCells.Mark(corners, around, triangle.Triangle,
                     (triangle.IsBefore ? _opaqueNearBefore : _opaqueNearAfter).Near(around));
  }
  std::vector<PixelRect> areas = JoinCheapest(CoverOf(_underCells), MostParts);
  double changed = 0;
  for (const PixelRect& area : areas) changed += static_cast<double>(area.Width) * area.Height;
  if (changed > MostChangedShare * size.x * size.y) return std::nullopt;
  return areas;
}

void Window::PaintUnder(size_t over, const std::optional<std::vector<PixelRect>>& areas) {
  const Vec2 size = Screen::PixelSize();
  double drawn = 0;
  if (areas) {
    for (const PixelRect& area : *areas) drawn += static_cast<double>(area.Width) * area.Height;
  }
  _lastUnderShare = areas ? drawn / (size.x * size.y) : 1;
  SetBackgroundColour();
  if (!areas) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
    PaintBatches({0, 0, RoundToInt(size.x), RoundToInt(size.y)}, 0, over);
  } else if (!areas->empty()) {
    if (!_areBoxesPlaced) PlaceVertices(true);
    _underAreas.clear();
    for (const PixelRect& area : *areas) _underAreas.push_back(Placed({area.X, area.Y, area.Width, area.Height}));
    FillAreas(_underAreas);
    PaintWithin(_underAreas, 0, over);
  }
  SDL_RenderSetClipRect(_renderer, nullptr);
}

void Window::CopyUnder(const std::vector<SDL_Rect>& areas) {
  SDL_RenderSetClipRect(_renderer, nullptr);
  // As memory where the renderer can, rather than drawn: each pixel of a part is then a few bytes moved, not a texel
  // read, shaded and written by the rasteriser, which was a third of a picture in the rain. Both pictures are render
  // targets of one size, whose rows are kept in the order that their places count them, so a part is the same box of
  // texels in each.
  if (_copyTexels && _underName && _keptName) {
    SDL_RenderFlush(_renderer);
    const SDL_Rect whole{0, 0, _keptSize.x, _keptSize.y};
    for (const SDL_Rect& area : areas.empty() ? std::span(&whole, 1) : std::span(areas)) {
      const SDL_Rect within = Intersection(area, whole);
      if (SDL_RectEmpty(&within)) continue;
      _copyTexels(_underName, GlTexture2d, 0, within.x, within.y, 0, _keptName, GlTexture2d, 0, within.x, within.y, 0,
                  within.w, within.h, 1);
    }
    return;
  }
  if (areas.empty()) {
    SDL_RenderCopy(_renderer, _under, nullptr, nullptr);
    return;
  }
  // One quad for each area, all in one call, texel for pixel.
  const Vec2 size(_keptSize);
  _copyPositions.clear();
  _copyUvs.clear();
  _copyIndices.clear();
  for (const SDL_Rect& area : areas) {
    const int first = static_cast<int>(_copyPositions.size());
    const Vec2 from(area.x, area.y), to(area.x + area.w, area.y + area.h);
    for (const Vec2 corner : {from, Vec2(to.x, from.y), to, Vec2(from.x, to.y)}) {
      _copyPositions.push_back(corner);
      _copyUvs.push_back(corner / size);
    }
    _copyIndices.insert(_copyIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  _copyColors.assign(_copyPositions.size(), SDL_Color{255, 255, 255, 255});
  SDL_RenderGeometryRaw(_renderer, _under, &_copyPositions[0].x, sizeof(Vec2), _copyColors.data(), sizeof(SDL_Color),
                        &_copyUvs[0].x, sizeof(Vec2), static_cast<int>(_copyPositions.size()), _copyIndices.data(),
                        static_cast<int>(_copyIndices.size()), sizeof(int));
}

bool Window::PrepareUnder() {
  if (!_canUnder || !_kept) return false;
  if (_under) return true;
  _under = MakePicture(_renderer, _keptSize);
  if (!_under) {
    Log::Warning("Cannot keep the picture under the screen: {}", SDL_GetError());
    _canUnder = false;
    return false;
  }
  // As the kept picture is, so that texels are copied between them as they lie; where the driver would not, they are
  // drawn.
  const bool isAsKept = !_isKeptLaidOut || LayOutAsTheWindow(_renderer, _under, _keptSize);
  _copyTexels = _usesShortcuts && isAsKept ? TexelCopier(_renderer) : nullptr;
  _underName = _copyTexels ? GlNameOf(_under, _keptSize) : 0;
  _keptName = _copyTexels ? GlNameOf(_kept, _keptSize) : 0;
  _isUnderStale = true;
  return true;
}

void Window::DropUnder() {
  if (_under) SDL_DestroyTexture(_under);
  _under = nullptr;
  _underName = _keptName = 0;
  _isUnderStale = true;
}

SDL_Rect Window::Placed(const SDL_Rect& rect) const {
  return _isUpsideDown ? SDL_Rect{rect.x, RoundToInt(Screen::PixelSize().y) - rect.y - rect.h, rect.w, rect.h} : rect;
}

void Window::PaintBatches(const SDL_Rect& area, size_t from, size_t to) {
  const bool isWhole = area.w >= RoundToInt(Screen::PixelSize().x) && area.h >= RoundToInt(Screen::PixelSize().y);
  for (size_t index = 0, triangle = 0; index < to; triangle += _list.Batches()[index].IndexCount / 3, ++index) {
    if (index < from) continue;
    const DrawList::Batch& batch = _list.Batches()[index];
    const SDL_Rect clip = Intersection(Placed(ClipOf(batch)), area);
    if (SDL_RectEmpty(&clip)) continue;
    // A triangle draws nothing outside the box of its corners, so only those that meet the area are drawn in it.
    const int* indices = &_list.Indices()[batch.FirstIndex];
    size_t indexCount = batch.IndexCount;
    if (isWhole) {
      // A triangle lights only the pixels whose centres it holds, so one whose box holds none within the clip draws
      // nothing: those beyond the screen's edges, and slivers between two rows or columns of centres, as at the widest
      // zoom the ground's edges give many. A little is added round the box for the rasteriser's rounding.
      constexpr float Rounding = 1.0f / 16;
      const auto holdsCentres = [&](float low, float high, int first, int count) {
        const float from = std::max(std::ceil(low - Rounding - 0.5f), static_cast<float>(first));
        const float to = std::min(std::floor(high + Rounding - 0.5f), static_cast<float>(first + count - 1));
        return from <= to;
      };
      _someIndices.clear();
      for (size_t i = 0; i < batch.IndexCount; i += 3) {
        const Vec2 a = _pixelPositions[batch.FirstVertex + indices[i]];
        const Vec2 b = _pixelPositions[batch.FirstVertex + indices[i + 1]];
        const Vec2 c = _pixelPositions[batch.FirstVertex + indices[i + 2]];
        const Vec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
        if (holdsCentres(low.x, high.x, clip.x, clip.w) && holdsCentres(low.y, high.y, clip.y, clip.h)) {
          _someIndices.insert(_someIndices.end(), indices + i, indices + i + 3);
        }
      }
      if (_someIndices.empty()) continue;
      indices = _someIndices.data();
      indexCount = _someIndices.size();
    } else {
      const auto meets = [&](const Bounds& box) {
        return box.Min.x <= clip.x + clip.w + 1 && box.Max.x >= clip.x - 1 && box.Min.y <= clip.y + clip.h + 1 &&
               box.Max.y >= clip.y - 1;
      };
      if (!meets(_batchPixels[index])) continue;
      _someIndices.clear();
      const Bounds* boxes = &_trianglePixels[triangle];
      for (size_t i = 0; i < batch.IndexCount / 3; ++i) {
        if (meets(boxes[i])) _someIndices.insert(_someIndices.end(), indices + i * 3, indices + i * 3 + 3);
      }
      if (_someIndices.empty()) continue;
      indices = _someIndices.data();
      indexCount = _someIndices.size();
    }
    SDL_RenderSetClipRect(_renderer, &clip);
    const DrawList::Vertex& first = _list.Vertices()[batch.FirstVertex];
    // An opaque batch gives the same pixels unblended, which the rasteriser shades for less. The renderer takes the
    // blend with each call, so it is set back at once.
    if (IsPlainWhite(*batch.Page)) {
      if (batch.IsOpaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
      SDL_RenderGeometryRaw(_renderer, nullptr, &_pixelPositions[batch.FirstVertex].x, sizeof(Vec2),
                            reinterpret_cast<const SDL_Color*>(first.Tint.data()), sizeof first, nullptr, 0,
                            batch.VertexCount, indices, static_cast<int>(indexCount), sizeof(int));
      if (batch.IsOpaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
      continue;
    }
    const Upload& upload = TextureFor(batch);
    // The batch vouches for its tints and for what it covers; its texels only the page's own pixels can vouch for.
    if (batch.IsOpaque && _unblended[index] < 0) _unblended[index] = AreTexelsOpaque(batch, upload);
    const bool isUnblended = batch.IsOpaque && _unblended[index] == 1;
    const float* uv = &first.Uv.x;
    int uvStride = sizeof first;
    if (upload.IsMoved()) {
      // From the page's coordinates to the texture's.
      _partUvs.clear();
      for (size_t i = batch.FirstVertex; i < batch.FirstVertex + batch.VertexCount; ++i) {
        _partUvs.push_back(upload.UvOf(_list.Vertices()[i].Uv, _vertexPictures[i]));
      }
      uv = &_partUvs[0].x;
      uvStride = sizeof(Vec2);
    }
    if (isUnblended) SDL_SetTextureBlendMode(upload.Handle, SDL_BLENDMODE_NONE);
    SDL_RenderGeometryRaw(_renderer, upload.Handle, &_pixelPositions[batch.FirstVertex].x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(first.Tint.data()), sizeof first, uv, uvStride,
                          batch.VertexCount, indices, static_cast<int>(indexCount), sizeof(int));
    if (isUnblended) SDL_SetTextureBlendMode(upload.Handle, SDL_BLENDMODE_BLEND);
  }
}

void Window::PaintWithin(const std::vector<SDL_Rect>& areas, size_t from, size_t to) {
  // The areas by the squares of the screen that they meet, so that a triangle looks only at those near it.
  constexpr int Square = 64;
  const glm::ivec2 screen(RoundToInt(Screen::PixelSize().x), RoundToInt(Screen::PixelSize().y));
  const int squaresWide = (screen.x + Square - 1) / Square, squaresHigh = (screen.y + Square - 1) / Square;
  _squareStarts.assign(static_cast<size_t>(squaresWide) * squaresHigh + 1, 0);
  const auto forSquares = [&](float left, float top, float right, float bottom, const auto& each) {
    const int fromX = std::clamp(static_cast<int>(std::floor(left / Square)), 0, squaresWide - 1);
    const int toX = std::clamp(static_cast<int>(std::floor(right / Square)), 0, squaresWide - 1);
    const int fromY = std::clamp(static_cast<int>(std::floor(top / Square)), 0, squaresHigh - 1);
    const int toY = std::clamp(static_cast<int>(std::floor(bottom / Square)), 0, squaresHigh - 1);
    for (int y = fromY; y <= toY; ++y) {
      for (int x = fromX; x <= toX; ++x) each(static_cast<size_t>(y) * squaresWide + x);
    }
  };
  const auto squaresOf = [&](const SDL_Rect& area, const auto& each) {
    forSquares(static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.x + area.w - 1),
               static_cast<float>(area.y + area.h - 1), each);
  };
  for (const SDL_Rect& area : areas) squaresOf(area, [&](size_t square) { ++_squareStarts[square + 1]; });
  for (size_t i = 1; i < _squareStarts.size(); ++i) _squareStarts[i] += _squareStarts[i - 1];
  _squareAreas.resize(_squareStarts.back());
  _squareFill.assign(_squareStarts.begin(), _squareStarts.end() - 1);
  for (size_t area = 0; area < areas.size(); ++area) {
    squaresOf(areas[area], [&](size_t square) { _squareAreas[_squareFill[square]++] = static_cast<uint32_t>(area); });
  }
  _areaSeen.assign(areas.size(), 0);
  uint32_t seen = 0;
  CoverCells(areas, screen);

  for (size_t index = 0, triangle = 0; index < to; triangle += _list.Batches()[index].IndexCount / 3, ++index) {
    if (index < from) continue;
    const DrawList::Batch& batch = _list.Batches()[index];
    const SDL_Rect clip = Placed(ClipOf(batch));
    if (SDL_RectEmpty(&clip) || !NearsAreas(_batchPixels[index])) continue;
    const bool isPlain = IsPlainWhite(*batch.Page);
    const Upload* upload = isPlain ? nullptr : &TextureFor(batch);
    const bool isPart = upload && upload->IsMoved();
    const auto uvOf = [&](size_t at) {
      return isPart ? upload->UvOf(_list.Vertices()[at].Uv, _vertexPictures[at]) : _list.Vertices()[at].Uv;
    };
    _withinPositions.clear();
    _withinUvs.clear();
    _withinColors.clear();
    _withinIndices.clear();
    const int* indices = &_list.Indices()[batch.FirstIndex];
    const Bounds* boxes = &_trianglePixels[triangle];
    const size_t triangles = batch.IndexCount / 3;
    const auto readCorners = [&](size_t i, std::array<ClippedVertex, 3>& corners) {
      for (int c = 0; c < 3; ++c) {
        const size_t at = batch.FirstVertex + indices[i * 3 + c];
        const DrawList::Vertex& vertex = _list.Vertices()[at];
        corners[c] = {_pixelPositions[at], uvOf(at),
                      glm::vec4(vertex.Tint[0], vertex.Tint[1], vertex.Tint[2], vertex.Tint[3])};
      }
    };
    // A run of triangles that share corners whose pixels all lie within the areas, as those that changed do, is drawn
    // once as it is rather than in a piece for each area: those pieces were most of what the parts drew. A run goes
    // whole or cut, since an edge drawn whole on one side and cut on the other may leave a pixel on it to neither.
    size_t runEnd = 0;
    bool isRunWhole = false;
    for (size_t i = 0; i < triangles; ++i) {
      if (i == runEnd) {
        const auto sharesCorner = [&](size_t a, size_t b) {
          for (int j = 0; j < 3; ++j) {
            for (int k = 0; k < 3; ++k) {
              if (indices[a * 3 + j] == indices[b * 3 + k]) return true;
            }
          }
          return false;
        };
        runEnd = i + 1;
        while (runEnd < triangles && sharesCorner(runEnd - 1, runEnd)) ++runEnd;
        isRunWhole = true;
        for (size_t k = i; k < runEnd && isRunWhole; ++k) {
          std::array<Vec2, 3> positions;
          for (int c = 0; c < 3; ++c) positions[c] = _pixelPositions[batch.FirstVertex + indices[k * 3 + c]];
          isRunWhole = NearsAreas(boxes[k]) && IsWithinCells(positions, boxes[k]);
        }
      }
      const Bounds& box = boxes[i];
      std::array<ClippedVertex, 3> corners;
      if (isRunWhole) {
        AddWhole(batch, indices + i * 3, isPart ? upload : nullptr);
        continue;
      }
      if (!NearsAreas(box)) continue;
      bool isRead = false;
      ++seen;
      forSquares(box.Min.x, box.Min.y, box.Max.x, box.Max.y, [&](size_t square) {
        for (uint32_t k = _squareStarts[square]; k < _squareStarts[square + 1]; ++k) {
          const uint32_t area = _squareAreas[k];
          if (_areaSeen[area] == seen) continue;
          _areaSeen[area] = seen;
          // What misses the area misses its part within the clip.
          const SDL_Rect& whole = areas[area];
          if (box.Min.x >= whole.x + whole.w || box.Max.x <= whole.x || box.Min.y >= whole.y + whole.h ||
              box.Max.y <= whole.y) {
            continue;
          }
          const SDL_Rect within = Intersection(whole, clip);
          if (SDL_RectEmpty(&within) || box.Min.x >= within.x + within.w || box.Max.x <= within.x ||
              box.Min.y >= within.y + within.h || box.Max.y <= within.y) {
            continue;
          }
          if (!isRead) {
            readCorners(i, corners);
            isRead = true;
          }
          ClipInto(corners, within, box, batch, indices + i * 3, isPart ? upload : nullptr);
        }
      });
    }
    if (_withinIndices.empty()) continue;
    SDL_RenderSetClipRect(_renderer, &clip);
    SDL_RenderGeometryRaw(_renderer, upload ? upload->Handle : nullptr, &_withinPositions[0].x, sizeof(Vec2),
                          _withinColors.data(), sizeof(SDL_Color), upload ? &_withinUvs[0].x : nullptr,
                          upload ? static_cast<int>(sizeof(Vec2)) : 0, static_cast<int>(_withinPositions.size()),
                          _withinIndices.data(), static_cast<int>(_withinIndices.size()), sizeof(int));
  }
}

void Window::CoverCells(const std::vector<SDL_Rect>& areas, glm::ivec2 screen) {
  _coverColumns = (screen.x + ChangedCell - 1) / ChangedCell;
  _coverRows = (screen.y + ChangedCell - 1) / ChangedCell;
  const size_t stride = static_cast<size_t>(_coverColumns) + 1;
  _coveredCells.assign(static_cast<size_t>(_coverRows) * stride, 0);
  _isRowCovered.assign(_coverRows, 0);
  // Only the cells that lie wholly within an area count.
  for (const SDL_Rect& area : areas) {
    const int left = (area.x + ChangedCell - 1) / ChangedCell, right = (area.x + area.w) / ChangedCell;
    const int top = (area.y + ChangedCell - 1) / ChangedCell, bottom = (area.y + area.h) / ChangedCell;
    for (int row = std::max(top, 0); row < std::min(bottom, _coverRows); ++row) {
      for (int column = std::max(left, 0); column < std::min(right, _coverColumns); ++column) {
        _coveredCells[row * stride + column + 1] = 1;
        _isRowCovered[row] = 1;
      }
    }
  }
  // By row, how many of the cells before each are covered: none in a row where none is.
  for (int row = 0; row < _coverRows; ++row) {
    if (!_isRowCovered[row]) continue;
    uint32_t* counts = &_coveredCells[row * stride];
    for (int column = 1; column <= _coverColumns; ++column) counts[column] += counts[column - 1];
  }
  // The squares that an area reaches into at all, and how many of those lie above and to the left of each corner of
  // the squares.
  _nearColumns = (screen.x + NearSquare - 1) / NearSquare;
  _nearRows = (screen.y + NearSquare - 1) / NearSquare;
  const size_t nearStride = static_cast<size_t>(_nearColumns) + 1;
  _nearSquares.assign(static_cast<size_t>(_nearRows + 1) * nearStride, 0);
  for (const SDL_Rect& area : areas) {
    if (area.w <= 0 || area.h <= 0) continue;
    const int left = std::max(area.x / NearSquare, 0);
    const int right = std::min((area.x + area.w - 1) / NearSquare, _nearColumns - 1);
    const int top = std::max(area.y / NearSquare, 0);
    const int bottom = std::min((area.y + area.h - 1) / NearSquare, _nearRows - 1);
    if (left > right) continue;
    for (int row = top; row <= bottom; ++row) {
      uint32_t* squares = _nearSquares.data() + (row + 1) * nearStride;
      std::fill(squares + left + 1, squares + right + 2, 1u);
    }
  }
  for (int row = 1; row <= _nearRows; ++row) {
    uint32_t* counts = &_nearSquares[row * nearStride];
    const uint32_t* above = &_nearSquares[(row - 1) * nearStride];
    uint32_t across = 0;
    for (int column = 1; column <= _nearColumns; ++column) {
      across += counts[column];
      counts[column] = above[column] + across;
    }
  }
}

bool Window::NearsAreas(const Bounds& box) const {
  // A pixel past the box on each side, as IsWithinCells looks, so that what it finds within the cells is near too.
  constexpr float Margin = ChangedCells::Margin;
  constexpr float Side = NearSquare;
  if (!(box.Min.x <= box.Max.x && box.Min.y <= box.Max.y)) return false;
  // Held within the squares first, where the place is not below none, so that it is cut down to its square.
  const auto squareOf = [&](float at, int count) {
    return static_cast<int>(std::clamp(at, 0.0f, static_cast<float>(count) * Side - 1) / Side);
  };
  const int left = squareOf(box.Min.x - Margin, _nearColumns), right = squareOf(box.Max.x + Margin, _nearColumns);
  const int top = squareOf(box.Min.y - Margin, _nearRows), bottom = squareOf(box.Max.y + Margin, _nearRows);
  const size_t stride = static_cast<size_t>(_nearColumns) + 1;
  const uint32_t* counts = _nearSquares.data();
  return counts[(bottom + 1) * stride + right + 1] - counts[top * stride + right + 1] -
             counts[(bottom + 1) * stride + left] + counts[top * stride + left] !=
         0;
}

bool Window::IsWithinCells(const std::array<Vec2, 3>& corners, const Bounds& box) const {
  constexpr float Margin = ChangedCells::Margin;
  const float cell = ChangedCell;
  const int firstRow = static_cast<int>(std::floor((box.Min.y - Margin) / cell));
  const int lastRow = static_cast<int>(std::floor((box.Max.y + Margin) / cell));
  if (firstRow < 0 || lastRow >= _coverRows) return false;
  const size_t stride = static_cast<size_t>(_coverColumns) + 1;
  for (int row = firstRow; row <= lastRow; ++row) {
    // Of the triangle, the part within the row's pixels and a margin around them, across.
    const float top = std::clamp(row * cell - Margin, box.Min.y, box.Max.y);
    const float bottom = std::clamp((row + 1) * cell + Margin, box.Min.y, box.Max.y);
    float least = std::numeric_limits<float>::max(), most = std::numeric_limits<float>::lowest();
    for (int i = 0; i < 3; ++i) {
      const Vec2 a = corners[i], b = corners[(i + 1) % 3];
      if (a.y >= top && a.y <= bottom) {
        least = std::min(least, a.x);
        most = std::max(most, a.x);
      }
      if (a.y == b.y) continue;
      for (const float y : {top, bottom}) {
        if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
        const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        least = std::min(least, x);
        most = std::max(most, x);
      }
    }
    if (least > most) return false;
    const int left = static_cast<int>(std::floor((least - Margin) / cell));
    const int right = static_cast<int>(std::floor((most + Margin) / cell));
    if (left < 0 || right >= _coverColumns) return false;
    const uint32_t* counts = &_coveredCells[row * stride];
    if (counts[right + 1] - counts[left] != static_cast<uint32_t>(right - left + 1)) return false;
  }
  return true;
}

void Window::AddWhole(const DrawList::Batch& batch, const int* corners, const Upload* moved) {
  const int first = static_cast<int>(_withinPositions.size());
  for (int c = 0; c < 3; ++c) {
    const size_t at = batch.FirstVertex + corners[c];
    const DrawList::Vertex& vertex = _list.Vertices()[at];
    _withinPositions.push_back(_pixelPositions[at]);
    _withinUvs.push_back(moved ? moved->UvOf(vertex.Uv, _vertexPictures[at]) : vertex.Uv);
    _withinColors.push_back({vertex.Tint[0], vertex.Tint[1], vertex.Tint[2], vertex.Tint[3]});
    _withinIndices.push_back(first + c);
  }
}

void Window::ClipInto(const std::array<ClippedVertex, 3>& corners, const SDL_Rect& area, const Bounds& box,
                      const DrawList::Batch& batch, const int* indices, const Upload* moved) {
  // A triangle wholly inside is drawn as it is, so that its pixels are those of the whole picture.
  if (box.Min.x >= area.x && box.Max.x <= area.x + area.w && box.Min.y >= area.y && box.Max.y <= area.y + area.h) {
    AddWhole(batch, indices, moved);
    return;
  }
  // Cut by each side of the area in turn. An edge of the area lies between pixels, so the pixels whose centres lie
  // inside the cut polygon are those of the triangle within the area.
  std::array<ClippedVertex, 8> one, other;
  // Each side cuts from one of the two into the other, which then holds the polygon.
  ClippedVertex* polygon = one.data();
  ClippedVertex* next = other.data();
  int count = 3;
  std::copy(corners.begin(), corners.end(), polygon);
  const float sides[4] = {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.x + area.w),
                          static_cast<float>(area.y + area.h)};
  for (int side = 0; side < 4 && count >= 3; ++side) {
    const int axis = side % 2;
    const bool isLow = side < 2;
    const auto along = [axis](const Vec2& at) { return axis == 0 ? at.x : at.y; };
    const auto inside = [&](const ClippedVertex& vertex) {
      return isLow ? along(vertex.Position) >= sides[side] : along(vertex.Position) <= sides[side];
    };
    // A side that has every corner inside leaves the polygon as it is.
    bool isAllInside = true;
    for (int i = 0; i < count && isAllInside; ++i) isAllInside = inside(polygon[i]);
    if (isAllInside) continue;
    int kept = 0;
    for (int i = 0; i < count; ++i) {
      const ClippedVertex& from = polygon[i];
      const ClippedVertex& to = polygon[i + 1 == count ? 0 : i + 1];
      const bool isFromInside = inside(from), isToInside = inside(to);
      if (isFromInside) next[kept++] = from;
      if (isFromInside != isToInside && kept < static_cast<int>(one.size())) {
        // From the same end of an edge whichever triangle it belongs to, so that two triangles that share it are cut
        // at the same point and leave no gap between them.
        const bool isOrdered = std::tie(from.Position.x, from.Position.y) < std::tie(to.Position.x, to.Position.y);
        const ClippedVertex& a = isOrdered ? from : to;
        const ClippedVertex& b = isOrdered ? to : from;
        const float t = (sides[side] - along(a.Position)) / (along(b.Position) - along(a.Position));
        ClippedVertex cut{glm::mix(a.Position, b.Position, t), glm::mix(a.Uv, b.Uv, t), glm::mix(a.Tint, b.Tint, t)};
        (axis == 0 ? cut.Position.x : cut.Position.y) = sides[side];
        next[kept++] = cut;
      }
    }
    count = kept;
    std::swap(polygon, next);
  }
  if (count < 3) return;
  const int first = static_cast<int>(_withinPositions.size());
  for (int i = 0; i < count; ++i) {
    const ClippedVertex& vertex = polygon[i];
    _withinPositions.push_back(vertex.Position);
    _withinUvs.push_back(vertex.Uv);
    _withinColors.push_back(
        {LevelOf(vertex.Tint.r), LevelOf(vertex.Tint.g), LevelOf(vertex.Tint.b), LevelOf(vertex.Tint.a)});
  }
  for (int i = 1; i + 1 < count; ++i) _withinIndices.insert(_withinIndices.end(), {first, first + i, first + i + 1});
}

void Window::FindHeldAlike() {
  const auto& was = _shown.Batches();
  const auto& is = _list.Batches();
  _heldAlike.assign(is.size(), std::nullopt);
  if (!_hasShown || _isShownBatchHeld.size() != was.size() || _shownVertexPictures.size() != _shown.Vertices().size()) {
    return;
  }
  const auto isAlike = [&](const DrawList::Batch& old, const DrawList::Batch& now) {
    if (old.Page != now.Page || old.IsGrey != now.IsGrey || old.IsHalfSize != now.IsHalfSize ||
        old.VertexCount != now.VertexCount || old.IndexCount != now.IndexCount ||
        !std::equal(_shown.Indices().data() + old.FirstIndex, _shown.Indices().data() + old.FirstIndex + old.IndexCount,
                    _list.Indices().data() + now.FirstIndex)) {
      return false;
    }
    for (size_t i = 0; i < now.VertexCount; ++i) {
      if (std::memcmp(&_shown.Vertices()[old.FirstVertex + i].Uv, &_list.Vertices()[now.FirstVertex + i].Uv,
                      sizeof(Vec2)) != 0) {
        return false;
      }
    }
    return true;
  };
  // Paired as the comparison of the lists pairs them: at the same place from the start, and from the end.
  const size_t least = std::min(was.size(), is.size());
  const auto pair = [&](size_t old, size_t now) {
    if (_isShownBatchHeld[old] && isAlike(was[old], is[now])) _heldAlike[now] = old;
  };
  size_t first = 0;
  while (first < least && was[first].Page == is[first].Page) pair(first, first), ++first;
  for (size_t last = 0; last < least - first && was[was.size() - 1 - last].Page == is[is.size() - 1 - last].Page;
       ++last) {
    pair(was.size() - 1 - last, is.size() - 1 - last);
  }
}

const Window::Upload& Window::TextureFor(const DrawList::Batch& batch) {
  const Texture& page = *batch.Page;
  Upload& upload = _uploads[{&page, batch.IsGrey, batch.IsHalfSize}];
  upload.LastDrawn = FrameClock::Time();
  if (page.IsPacked() && !page.Pictures.empty() && !upload.IsWhole) {
    // Found already for this picture: what a later batch of the page added kept the places of those held before.
    const size_t index = static_cast<size_t>(&batch - _list.Batches().data());
    const bool isOfList = &batch >= _list.Batches().data() && index < _isBatchHeld.size();
    if (isOfList && _isBatchHeld[index] && upload.Handle) return upload;
    // Its pair in the picture shown found the same pictures, which the texture still holds where nothing of the page
    // was given up or changed since.
    if (isOfList && _heldAlike[index] && upload.Handle && upload.Version == page.Version &&
        upload.Moves.size() == page.Pictures.size()) {
      const DrawList::Batch& pair = _shown.Batches()[*_heldAlike[index]];
      const auto from = _shownVertexPictures.begin() + static_cast<std::ptrdiff_t>(pair.FirstVertex);
      if (std::all_of(from, from + static_cast<std::ptrdiff_t>(pair.VertexCount),
                      [&](int picture) { return picture >= 0 && upload.Moves[picture]; })) {
        std::copy(from, from + static_cast<std::ptrdiff_t>(pair.VertexCount),
                  _vertexPictures.begin() + static_cast<std::ptrdiff_t>(batch.FirstVertex));
        _isBatchHeld[index] = true;
        return upload;
      }
    }
    if (HoldPictures(upload, batch)) {
      if (isOfList) {
        _isBatchHeld[index] = true;
        std::ranges::copy(_batchPictures, _vertexPictures.begin() + static_cast<std::ptrdiff_t>(batch.FirstVertex));
      }
      return upload;
    }
  }
  // A grey copy whose pictures cannot be held apart holds only the part of its page that grey pictures have used.
  const bool isPart = page.IsPacked() && batch.IsGrey;
  const SDL_Rect held{upload.PartAt.x, upload.PartAt.y, upload.PartSize.x, upload.PartSize.y};
  SDL_Rect part = held;
  if (isPart && upload.Handle) part = Union(part, PartUsed(_list, batch, upload.PageSize));
  if (upload.Handle && upload.Version == page.Version && SDL_RectEquals(&part, &held)) return upload;
  if (upload.Handle && !SDL_RectEquals(&part, &held)) DestroyTexture(upload);
  const auto make = [&](const SDL_Rect& area) {
    upload.PartAt = {area.x, area.y};
    upload.PartSize = {area.w, area.h};
    upload.SquaresWide = (area.w + OpaqueSquare - 1) / OpaqueSquare;
    upload.OpaqueSquares.assign(static_cast<size_t>(upload.SquaresWide) * ((area.h + OpaqueSquare - 1) / OpaqueSquare),
                                true);
    if (upload.Handle) return;
    GiveBackBefore(batch);
    upload.Handle = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, area.w, area.h);
    if (!upload.Handle) throw std::runtime_error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
    SDL_SetTextureBlendMode(upload.Handle, SDL_BLENDMODE_BLEND);
    upload.Bytes = static_cast<size_t>(area.w) * area.h * sizeof(Pixel);
    _textureBytes += upload.Bytes;
  };
  if (page.IsPacked()) {
    // Band by band, so that no more than a few rows of the page are in memory beside the texture.
    auto path = page.Path;
    BitmapReader reader(path += batch.IsHalfSize ? Texture::HalfSizeExtension : Texture::Extension);
    upload.PageSize = {reader.Width(), reader.Height()};
    const SDL_Rect whole{0, 0, reader.Width(), reader.Height()};
    const SDL_Rect area = !isPart ? whole : part.w > 0 ? part : PartUsed(_list, batch, upload.PageSize);
    make(area);
    for (Bitmap* band = &reader.Next(); !band->Pixels.empty(); band = &reader.Next()) {
      const int top = std::max(area.y, reader.Row()), bottom = std::min(area.y + area.h, reader.Row() + band->Height);
      if (top >= bottom) continue;
      if (batch.IsGrey) MakeGrey(*band);
      const SDL_Rect rows{0, top - area.y, area.w, bottom - top};
      FindClearSquares(upload, rows, &band->At(area.x, top - reader.Row()), band->Width);
      SDL_UpdateTexture(upload.Handle, &rows, &band->At(area.x, top - reader.Row()), band->Width * sizeof(Pixel));
    }
  } else if (!page.Alpha.Values.empty()) {
    // Only the rows that its glyphs take, with room for more, so that a page of glyphs begun late holds little; made
    // anew when they pass them.
    const AlphaBitmap& alpha = page.Alpha;
    const int inked = std::clamp(alpha.UsedRows, 0, alpha.Height);
    if (upload.Handle && inked > upload.PartSize.y) DestroyTexture(upload);
    constexpr int RowsAtATime = 64;
    const int rows = upload.Handle
                         ? upload.PartSize.y
                         : std::min(alpha.Height, (inked + std::max(inked / 8, RowsAtATime) + RowsAtATime - 1) /
                                                      RowsAtATime * RowsAtATime);
    upload.PageSize = {alpha.Width, alpha.Height};
    make({0, 0, alpha.Width, rows});
    alpha.ForEachWhiteBand([&](const Bitmap& band, int top) {
      if (top >= rows) return;
      const SDL_Rect within{0, top, band.Width, std::min(band.Height, rows - top)};
      FindClearSquares(upload, within, band.Pixels.data(), band.Width);
      SDL_UpdateTexture(upload.Handle, &within, band.Pixels.data(), band.Width * sizeof(Pixel));
    });
  } else {
    upload.PageSize = {page.Pixels.Width, page.Pixels.Height};
    make({0, 0, page.Pixels.Width, page.Pixels.Height});
    FindClearSquares(upload, {0, 0, page.Pixels.Width, page.Pixels.Height}, page.Pixels.Pixels.data(),
                     page.Pixels.Width);
    SDL_UpdateTexture(upload.Handle, nullptr, page.Pixels.Pixels.data(), page.Pixels.Width * sizeof(Pixel));
  }
  upload.Version = page.Version;
  upload.IsNew = true;
  return upload;
}

// The room left in a texture of a page's pictures, as a skyline of the rows that they take along its width.
struct PictureRoom {
  PictureRoom(int width, int height) : Nodes(width) { stbrp_init_target(&Context, width, height, Nodes.data(), width); }
  PictureRoom(const PictureRoom&) = delete;
  PictureRoom& operator=(const PictureRoom&) = delete;

  stbrp_context Context;
  std::vector<stbrp_node> Nodes;
};

Vec2 Window::Upload::UvOf(Vec2 uv, int picture) const {
  if (Moves.empty()) return (uv * Vec2(PageSize) - Vec2(PartAt)) / Vec2(PartSize);
  const Vec2 texel = uv * Vec2(PageSize);
  const glm::ivec2 move = picture >= 0 && Moves[picture] ? *Moves[picture] : glm::ivec2(0);
  return (texel + Vec2(move)) / Vec2(PartSize);
}

bool Window::HoldPictures(Upload& upload, const DrawList::Batch& batch) {
  const Texture& page = *batch.Page;
  if (upload.Moves.empty()) {
    upload.Page = &page;
    upload.Scale = batch.IsHalfSize ? 2 : 1;
    upload.PageSize = {page.Width / upload.Scale, page.Height / upload.Scale};
    upload.Moves.assign(page.Pictures.size(), std::nullopt);
  }
  const auto giveUp = [&] {
    DestroyTexture(upload);
    upload.Moves.clear();
    upload.Room.reset();
    upload.HeldSize = glm::ivec2(0);
    upload.PartAt = upload.PartSize = glm::ivec2(0);
    upload.IsWhole = true;
    return false;
  };
  // Each triangle is drawn from the place of one picture, all of its corners in it.
  _batchPictures.clear();
  for (size_t i = batch.FirstVertex; i < batch.FirstVertex + batch.VertexCount; ++i) {
    const Vec2 at = _list.Vertices()[i].Uv * Vec2(page.Width, page.Height);
    _batchPictures.push_back(page.PictureAt(at.x, at.y, _batchPictures.empty() ? -1 : _batchPictures.back()));
  }
  _newPictures.clear();
  for (size_t i = batch.FirstIndex; i < batch.FirstIndex + batch.IndexCount; i += 3) {
    const int picture = _batchPictures[_list.Indices()[i]];
    if (picture < 0 || _batchPictures[_list.Indices()[i + 1]] != picture ||
        _batchPictures[_list.Indices()[i + 2]] != picture) {
      return giveUp();
    }
    if (!upload.Moves[picture] && std::ranges::find(_newPictures, picture) == _newPictures.end()) {
      _newPictures.push_back(picture);
    }
  }
  // A page whose pixels changed is put in again whole.
  const bool isStale = upload.Handle && upload.Version != page.Version;
  if (_newPictures.empty() && upload.Handle && !isStale) return true;

  const int scale = upload.Scale;
  const auto sizeOf = [&](int picture) {
    const Texture::Place& place = page.Pictures[picture];
    return glm::ivec2(place.Width, place.Height) / scale;
  };
  // Beyond this share of the page, the pictures are held in the page as it is.
  constexpr double MostHeldShare = 0.5;
  // Each picture's place begins on a square of the texels whose opacity is noted.
  const auto squared = [](int side) { return (side + OpaqueSquare - 1) / OpaqueSquare * OpaqueSquare; };
  double area = 0;
  for (size_t i = 0; i < upload.Moves.size(); ++i) {
    if (upload.Moves[i] || std::ranges::find(_newPictures, static_cast<int>(i)) != _newPictures.end()) {
      const glm::ivec2 size = sizeOf(static_cast<int>(i));
      area += static_cast<double>(squared(size.x)) * squared(size.y);
    }
  }
  if (area > MostHeldShare * upload.PageSize.x * upload.PageSize.y) return giveUp();
  const int width = std::min(squared(upload.PageSize.x), 2048);
  if (!upload.Room) upload.Room = std::make_shared<PictureRoom>(width, 2 * upload.PageSize.y);
  std::vector<stbrp_rect> placed;
  for (const int picture : _newPictures) {
    const glm::ivec2 size = sizeOf(picture);
    placed.push_back({.id = picture, .w = squared(size.x), .h = squared(size.y)});
  }
  if (!placed.empty() && !stbrp_pack_rects(&upload.Room->Context, placed.data(), static_cast<int>(placed.size()))) {
    return giveUp();
  }
  for (const stbrp_rect& rect : placed) {
    const Texture::Place& place = page.Pictures[rect.id];
    upload.Moves[rect.id] = glm::ivec2(rect.x, rect.y) - glm::ivec2(place.X, place.Y) / scale;
    upload.HeldSize = glm::max(upload.HeldSize, glm::ivec2(rect.x + rect.w, rect.y + rect.h));
  }
  const glm::ivec2 held = upload.HeldSize;
  if (upload.Handle && held.x <= upload.PartSize.x && held.y <= upload.PartSize.y && !isStale) {
    UploadPictures(upload, batch, _newPictures);
    return true;
  }
  // Made anew with room for more, and every picture held put in it again: no wider than the pictures reach, so that a
  // few small ones take a small texture.
  DestroyTexture(upload);
  constexpr int TexelsAtATime = 64;
  const auto withRoom = [&](int side) {
    return (side + std::max(side / 8, TexelsAtATime) + TexelsAtATime - 1) / TexelsAtATime * TexelsAtATime;
  };
  const int wide = std::min(withRoom(held.x), width), height = withRoom(held.y);
  if (static_cast<double>(wide) * height >= static_cast<double>(upload.PageSize.x) * upload.PageSize.y) return giveUp();
  GiveBackBefore(batch);
  upload.Handle = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, wide, height);
  if (!upload.Handle) throw std::runtime_error(fmt::format("Cannot make a texture: {}", SDL_GetError()));
  SDL_SetTextureBlendMode(upload.Handle, SDL_BLENDMODE_BLEND);
  upload.PartAt = {0, 0};
  upload.PartSize = {wide, height};
  upload.Bytes = static_cast<size_t>(wide) * height * sizeof(Pixel);
  _textureBytes += upload.Bytes;
  upload.SquaresWide = wide / OpaqueSquare;
  upload.OpaqueSquares.assign(static_cast<size_t>(upload.SquaresWide) * (height / OpaqueSquare), true);
  _newPictures.clear();
  for (size_t i = 0; i < upload.Moves.size(); ++i) {
    if (upload.Moves[i]) _newPictures.push_back(static_cast<int>(i));
  }
  UploadPictures(upload, batch, _newPictures);
  upload.Version = page.Version;
  upload.IsNew = true;
  return true;
}

void Window::UploadPictures(Upload& upload, const DrawList::Batch& batch, const std::vector<int>& pictures) {
  const Texture& page = *batch.Page;
  auto path = page.Path;
  BitmapReader reader(path += batch.IsHalfSize ? Texture::HalfSizeExtension : Texture::Extension);
  if (glm::ivec2(reader.Width(), reader.Height()) != upload.PageSize) {
    throw ContentError(fmt::format("{}: the page is not of the size that its index gives", path.string()));
  }
  const int scale = upload.Scale;
  // Band by band, and only those that the pictures meet.
  while (reader.NextRows() > 0) {
    const int top = reader.NextRow(), bottom = top + reader.NextRows();
    const auto meets = [&](int picture) {
      const Texture::Place& place = page.Pictures[picture];
      return place.Y / scale < bottom && (place.Y + place.Height) / scale > top;
    };
    if (std::ranges::none_of(pictures, meets)) {
      reader.Skip();
      continue;
    }
    Bitmap& band = reader.Next();
    if (batch.IsGrey) MakeGrey(band);
    for (const int picture : pictures) {
      if (!meets(picture)) continue;
      const Texture::Place& place = page.Pictures[picture];
      const glm::ivec2 from = glm::ivec2(place.X, place.Y) / scale,
                       size = glm::ivec2(place.Width, place.Height) / scale;
      const int first = std::max(from.y, top), last = std::min(from.y + size.y, bottom);
      const glm::ivec2 at = glm::ivec2(from.x, first) + *upload.Moves[picture];
      const SDL_Rect rows{at.x, at.y, size.x, last - first};
      const Pixel* pixels = &band.At(from.x, first - top);
      FindClearSquares(upload, rows, pixels, band.Width);
      SDL_UpdateTexture(upload.Handle, &rows, pixels, band.Width * sizeof(Pixel));
    }
  }
}

void Window::FindClearSquares(Upload& upload, const SDL_Rect& rows, const Pixel* pixels, int stride) {
  if (upload.OpaqueSquares.empty()) return;
  for (int row = 0; row < rows.h; ++row) {
    const Pixel* line = pixels + static_cast<ptrdiff_t>(row) * stride;
    const size_t squares =
        static_cast<size_t>((rows.y + row) / OpaqueSquare) * upload.SquaresWide + rows.x / OpaqueSquare;
    int x = 0;
    // A square's row at a time, as words whose highest byte is the alpha.
    for (; x + OpaqueSquare <= rows.w; x += OpaqueSquare) {
      uint32_t words[OpaqueSquare];
      std::memcpy(words, line + x, sizeof words);
      uint32_t all = words[0];
      for (int i = 1; i < OpaqueSquare; ++i) all &= words[i];
      if (all >> 24 != 255) upload.OpaqueSquares[squares + static_cast<size_t>(x / OpaqueSquare)] = false;
    }
    if (x < rows.w && std::any_of(line + x, line + rows.w, [](const Pixel& pixel) { return pixel.A != 255; })) {
      upload.OpaqueSquares[squares + static_cast<size_t>(x / OpaqueSquare)] = false;
    }
  }
}

bool Window::AreTexelsOpaque(const DrawList::Batch& batch, const Upload& upload) const {
  if (batch.VertexCount == 0) return false;
  const Texture& page = *batch.Page;
  const Vec2 pagePixels(page.Width, page.Height), copyPixels(upload.PageSize);
  // Picture by picture, as the vertices of one come together: the box of the texture coordinates within each, with the
  // texels round it that a sample on its edge filters.
  int picture = -1;
  Bounds uv;
  const auto isOpaque = [&] {
    // A sample filters the two texels whose centres lie nearest it along each axis; a little is added for the
    // rounding of the coordinates.
    constexpr float Rounding = 1.0f / 64;
    const glm::ivec2 from = glm::ivec2(glm::floor(uv.Min * copyPixels - 0.5f - Rounding));
    const glm::ivec2 to = glm::ivec2(glm::floor(uv.Max * copyPixels - 0.5f + Rounding)) + 2;
    return upload.IsOpaque({from.x, from.y, to.x - from.x, to.y - from.y});
  };
  for (size_t i = batch.FirstVertex; i < batch.FirstVertex + batch.VertexCount; ++i) {
    const Vec2 at = _list.Vertices()[i].Uv;
    const int of = page.Pictures.empty() ? -1 : page.PictureAt(at.x * pagePixels.x, at.y * pagePixels.y, picture);
    if (i == batch.FirstVertex || of != picture) {
      if (i != batch.FirstVertex && !isOpaque()) return false;
      picture = of;
      uv = {at, at};
    } else {
      uv = uv.Union({at, at});
    }
  }
  return isOpaque();
}

bool Window::Upload::IsOpaque(const SDL_Rect& texels) const {
  int left = texels.x - PartAt.x, top = texels.y - PartAt.y;
  if (!Moves.empty()) {
    // Only within one picture's place, found by the box's middle: its corner may lie on an edge that the place beside
    // it shares.
    const int picture = Page->PictureAt((static_cast<float>(texels.x) + static_cast<float>(texels.w) / 2) * Scale,
                                        (static_cast<float>(texels.y) + static_cast<float>(texels.h) / 2) * Scale);
    if (picture < 0 || !Moves[picture]) return false;
    const Texture::Place& place = Page->Pictures[picture];
    if (texels.x < place.X / Scale || texels.y < place.Y / Scale ||
        texels.x + texels.w > (place.X + place.Width) / Scale ||
        texels.y + texels.h > (place.Y + place.Height) / Scale) {
      return false;
    }
    left = texels.x + Moves[picture]->x, top = texels.y + Moves[picture]->y;
  }
  if (OpaqueSquares.empty() || left < 0 || top < 0 || left + texels.w > PartSize.x || top + texels.h > PartSize.y ||
      texels.w <= 0 || texels.h <= 0) {
    return false;
  }
  for (int y = top / OpaqueSquare; y <= (top + texels.h - 1) / OpaqueSquare; ++y) {
    for (int x = left / OpaqueSquare; x <= (left + texels.w - 1) / OpaqueSquare; ++x) {
      if (!OpaqueSquares[static_cast<size_t>(y) * SquaresWide + x]) return false;
    }
  }
  return true;
}

void Window::GiveBackBefore(const DrawList::Batch& batch) {
  const double now = FrameClock::Time();
  const auto isDrawn = [&](const auto& key) {
    return std::ranges::any_of(_list.Batches(), [&](const DrawList::Batch& drawn) {
      return std::tuple(drawn.Page, drawn.IsGrey, drawn.IsHalfSize) == key;
    });
  };
  for (auto entry = _uploads.begin(); entry != _uploads.end();) {
    const auto& [page, isGrey, isHalfSize] = entry->first;
    const bool isOtherSize = page == batch.Page && isGrey == batch.IsGrey && isHalfSize != batch.IsHalfSize;
    if ((!isOtherSize && now - entry->second.LastDrawn < page->UnseenLife) || isDrawn(entry->first)) {
      ++entry;
    } else {
      DestroyTexture(entry->second);
      entry = _uploads.erase(entry);
    }
  }
  LetGoOfTextures();
}

void Window::DestroyTexture(Upload& upload) {
  if (upload.Handle) SDL_DestroyTexture(upload.Handle);
  upload.Handle = nullptr;
  _textureBytes -= upload.Bytes;
  upload.Bytes = 0;
  _isTextureDestroyed = true;
}

void Window::LetGoOfTextures() {
  if (!std::exchange(_isTextureDestroyed, false)) return;
  // Of no area, so that it draws no pixel.
  const SDL_Vertex nothing[3] = {};
  SDL_RenderGeometry(_renderer, nullptr, nothing, 3, nullptr, 0);
  SDL_RenderFlush(_renderer);
  // A pass still queued in the driver holds the pages that it draws from, so it is finished first: else the page
  // made next is added to the one given back.
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(_renderer, &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
    using Finish = void (*)();
    if (const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))) finish();
  }
#ifdef __GLIBC__
  // The driver's copies of pages and its blocks for passes come from the heap: what they left free is handed back
  // before the new page takes its own.
  malloc_trim(0);
#endif
}

void Window::UnloadUnseenPages() {
  const double now = FrameClock::Time();
  if (now - _lastUnloading < UnloadingInterval) return;
  _lastUnloading = now;
  for (auto entry = _uploads.begin(); entry != _uploads.end();) {
    if (now - entry->second.LastDrawn < std::get<const Texture*>(entry->first)->UnseenLife) {
      ++entry;
    } else {
      DestroyTexture(entry->second);
      entry = _uploads.erase(entry);
    }
  }
}

void OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace Hearth::Engine
