#include "engine/assets/texture.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <lz4.h>

#include <cstring>

#include "engine/core/content.h"

namespace Hearth::Engine {
namespace {

constexpr int MaxSide = 8192;

struct Header {
  int32_t Width, Height;
};

}  // namespace

std::string Bitmap::Encode() const {
  const Header header{Width, Height};
  const int size = static_cast<int>(Pixels.size() * sizeof(Pixel));
  const int capacity = LZ4_compressBound(size);
  std::string bytes(sizeof header + capacity, '\0');
  std::memcpy(bytes.data(), &header, sizeof header);
  bytes.resize(sizeof header + LZ4_compress_default(reinterpret_cast<const char*>(Pixels.data()),
                                                    bytes.data() + sizeof header, size, capacity));
  return bytes;
}

Bitmap Bitmap::Load(const std::filesystem::path& path) {
  const std::string bytes = ReadFile(path);
  Header header{};
  if (bytes.size() > sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
  if (header.Width > 0 && header.Width <= MaxSide && header.Height > 0 && header.Height <= MaxSide) {
    Bitmap bitmap(header.Width, header.Height);
    const int size = static_cast<int>(bitmap.Pixels.size() * sizeof(Pixel));
    if (LZ4_decompress_safe(bytes.data() + sizeof header, reinterpret_cast<char*>(bitmap.Pixels.data()),
                            static_cast<int>(bytes.size() - sizeof header), size) == size) {
      return bitmap;
    }
  }
  throw ContentError(fmt::format("{}: damaged picture", path.string()));
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Width, Height, 32,
                                                            Width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  const bool isSaved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!isSaved) throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
}

}  // namespace Hearth::Engine
