// What the renderer's OpenGL offers beyond SDL's calls, where the driver has it: whether it draws on the processor,
// pictures laid out in memory as the window's own pixels are, rows read back top first, and texels copied between
// textures as memory. Each is found as it is used, and each caller has a way through SDL's own calls where it is not.
#pragma once

#include <SDL.h>

#include <optional>
#include <span>

#include "engine/core/math.h"

namespace Hearth::Engine {

constexpr unsigned GlTexture2d = 0x0DE1;

// Whether the renderer's pixels are drawn by the processor, into memory, so that reading a few of them back and
// handing them to the window costs far less than copying a whole picture to it: on a graphics card it would be the
// other way round.
bool DrawsOnTheProcessor(SDL_Renderer* renderer);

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

// A picture of the screen's size that the renderer draws into, copied texel for pixel as it stands.
SDL_Texture* MakePicture(SDL_Renderer* renderer, glm::ivec2 size);

// Where the rasteriser draws on the processor, lays the picture's texels out in memory as the window's own pixels are,
// four bytes of blue, green, red and alpha: the renderer asks for red first, and each pixel read back into the
// window's pixels was turned round on the way, most of what the read-back cost. Asked for in these bytes with no size
// of its own, the driver stores a texture as it is handed over where it can. The texels are left undefined. Returns
// whether the driver took it.
bool LayOutAsTheWindow(SDL_Renderer* renderer, SDL_Texture* picture, glm::ivec2 size);

// Copies a box of texels from one texture of the renderer's OpenGL to another, as memory, with no drawing.
using CopyTexels = void (*)(unsigned, unsigned, int, int, int, int, unsigned, unsigned, int, int, int, int, int, int,
                            int);

// Where the renderer draws with OpenGL that can copy texels between textures, the function that does.
CopyTexels TexelCopier(SDL_Renderer* renderer);

// The name that the renderer's OpenGL knows a texture of `size` texels by, or none where it is not a plain
// two-dimensional texture of that size.
unsigned GlNameOf(SDL_Texture* texture, glm::ivec2 size);

}  // namespace Hearth::Engine
