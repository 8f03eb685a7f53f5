// The renderer's OpenGL calls that SDL does not offer, looked up through SDL where the driver has them.
#include "engine/host/driver_calls.h"

#include <string_view>

namespace Hearth::Engine {

bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // The prefix lets in "opengles2" as well as "opengl". Without a current context there is no
  // driver to ask for its name.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !std::string_view(info.name).starts_with("opengl") ||
      !SDL_GL_GetCurrentContext()) {
    return false;
  }
  constexpr unsigned RendererName = 0x1F01;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* name = getString ? reinterpret_cast<const char*>(getString(RendererName)) : nullptr;
  if (!name) return false;
  // Only the start is compared, since a driver may add its version and other details after the
  // name.
  const std::string_view rasteriser(name);
  return rasteriser.starts_with("llvmpipe") || rasteriser.starts_with("softpipe") ||
         rasteriser.starts_with("Software Rasterizer");
}

// The caller owns the texture and destroys it. On failure the result is null and SDL_GetError
// still tells why.
SDL_Texture* MakePicture(SDL_Renderer* renderer, glm::ivec2 size) {
  SDL_Texture* picture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!picture) return nullptr;
  // Copying replaces what lies beneath, alpha included, instead of mixing with it.
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
  return picture;
}

bool LayOutAsTheWindow(SDL_Renderer* renderer, SDL_Texture* picture, glm::ivec2 size) {
  constexpr unsigned Rgba = 0x1908, Bgra = 0x80E1, Uint8888Rev = 0x8367, NoError = 0;
  using TexImage = void (*)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*);
  using GetError = unsigned (*)();
  if (!DrawsOnTheProcessor(renderer)) return false;
  const auto texImage = reinterpret_cast<TexImage>(SDL_GL_GetProcAddress("glTexImage2D"));
  const auto getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
  // The bind comes last in the test, so an early return leaves nothing bound; texImage then works
  // on the picture bound here.
  if (!texImage || !getError || SDL_GL_BindTexture(picture, nullptr, nullptr) != 0) return false;
  // Clears errors left by earlier calls, or the check below would blame them on texImage. It stops
  // after eight, even if errors keep coming.
  for (int left = 8; left > 0 && getError() != NoError; --left) {
  }
  // Replaces the storage of level 0 at the same size; with null data nothing is uploaded.
  texImage(GlTexture2d, 0, static_cast<int>(Rgba), size.x, size.y, 0, Bgra, Uint8888Rev, nullptr);
  const bool isLaidOut = getError() == NoError;
  SDL_GL_UnbindTexture(picture);
  return isLaidOut;
}

CopyTexels TexelCopier(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // The name must match in full here, so "opengles2" gets null. The extension is asked for as
  // well, since an address alone does not prove that the driver supports the call.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
      !SDL_GL_GetCurrentContext() || !SDL_GL_ExtensionSupported("GL_ARB_copy_image")) {
    return nullptr;
  }
  return reinterpret_cast<CopyTexels>(SDL_GL_GetProcAddress("glCopyImageSubData"));
}

unsigned GlNameOf(SDL_Texture* texture, glm::ivec2 size) {
  constexpr unsigned TextureBinding2d = 0x8069, TextureWidth = 0x1000, TextureHeight = 0x1001;
  using GetIntegers = void (*)(unsigned, int*);
  using GetLevelIntegers = void (*)(unsigned, int, unsigned, int*);
  const auto getIntegers = reinterpret_cast<GetIntegers>(SDL_GL_GetProcAddress("glGetIntegerv"));
  const auto getLevelIntegers = reinterpret_cast<GetLevelIntegers>(SDL_GL_GetProcAddress("glGetTexLevelParameteriv"));
  if (!getIntegers || !getLevelIntegers || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return 0;
  int name = 0;
  // Starts at zero, so a query that writes nothing cannot match a real size.
  glm::ivec2 held(0);
  getIntegers(TextureBinding2d, &name);
  getLevelIntegers(GlTexture2d, 0, TextureWidth, &held.x);
  getLevelIntegers(GlTexture2d, 0, TextureHeight, &held.y);
  SDL_GL_UnbindTexture(texture);
  // The queries describe whatever the two-dimensional target holds, which need not be this texture
  // if it was bound to another target. Asked for 1920 by 1080 and finding 2048 by 1080, this gives
  // 0, the same answer as when the calls are missing.
  return held == size && name > 0 ? static_cast<unsigned>(name) : 0;
}

}  // namespace Hearth::Engine
