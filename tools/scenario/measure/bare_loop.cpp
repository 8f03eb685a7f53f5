/*
 * Draws with plain SDL calls in windows of its own and times them, to compare with the game's
 * frame. One class replays a draw list: it converts the vertices and fetches a cached texture for
 * each batch first, so that only submitting, presenting and the wait for the driver are timed. The
 * other draws a single picture over the whole window. Both end a frame by reading one pixel back,
 * so that work which the driver puts off is still counted.
 */
#include "bare_loop.h"

#include <SDL.h>

#include <bit>

#include "engine/assets/texture.h"
#include "engine/render/view.h"
#include "meters.h"

namespace Hearth::Scenario {

using namespace Engine;

BareLoop::BareLoop()
    : _window(SDL_CreateWindow("", 0, 0, RoundToInt(Screen::PixelSize().x), RoundToInt(Screen::PixelSize().y), 0)),
      _renderer(SDL_CreateRenderer(_window, -1, 0)) {
  // A failed window makes the renderer fail as well, so this one test covers both.
  if (!_renderer) throw std::runtime_error(SDL_GetError());
}

BareLoop::~BareLoop() {
  // Takes the cached textures with it, so they are not destroyed one by one; the renderer goes
  // before its window.
  SDL_DestroyRenderer(_renderer);
  SDL_DestroyWindow(_window);
}

double BareLoop::FrameMs(const DrawList& list) {
  std::vector<SDL_Vertex> vertices;
  for (const DrawList::Vertex& vertex : list.Vertices()) {
    const Vec2 pixel = vertex.Position * Screen::PixelScale();
    // SDL counts y from the top and the list from the bottom: at a height of 1080, a y of 80
    // becomes 1000.
    vertices.push_back({{pixel.x, Screen::PixelSize().y - pixel.y},
                        std::bit_cast<SDL_Color>(vertex.Tint),
                        {vertex.Uv.x, vertex.Uv.y}});
  }
  std::vector<SDL_Texture*> textures;
  for (const DrawList::Batch& batch : list.Batches()) textures.push_back(TextureFor(batch));

  return CpuMsOf([&] {
    SDL_RenderClear(_renderer);
    for (size_t i = 0; i < textures.size(); ++i) {
      const DrawList::Batch& batch = list.Batches()[i];
      // Set for every batch, as one cached texture can serve both opaque and blended ones.
      SDL_SetTextureBlendMode(textures[i], batch.IsOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      // The indices count from the batch's own first vertex, since the vertex pointer is already
      // moved there.
      SDL_RenderGeometry(_renderer, textures[i], &vertices[batch.FirstVertex], batch.VertexCount,
                         &list.Indices()[batch.FirstIndex], batch.IndexCount);
    }
    SDL_RenderPresent(_renderer);
    FinishDrawing();
  });
}

SDL_Texture* BareLoop::TextureFor(const DrawList::Batch& batch) {
  const Texture& page = *batch.Page;
  // A reference into the map: a new key starts as null, and filling it in `make` stores the
  // texture for later frames.
  SDL_Texture*& texture = _textures[{&page, batch.IsHalfSize}];
  if (texture) return texture;
  const auto make = [&](int width, int height) {
    texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  };
  if (!page.Alpha.Values.empty()) {
    make(page.Alpha.Width, page.Alpha.Height);
    page.Alpha.ForEachWhiteBand([&](const Bitmap& band, int top) {
      const SDL_Rect rows{0, top, band.Width, band.Height};
      SDL_UpdateTexture(texture, &rows, band.Pixels.data(), band.Width * sizeof(Pixel));
    });
    return texture;
  }
  auto path = page.Path;
  path += batch.IsHalfSize ? Texture::HalfSizeExtension : Texture::Extension;
  const Bitmap bitmap = page.IsPacked() ? Bitmap::Load(path) : page.Pixels;
  make(bitmap.Width, bitmap.Height);
  SDL_UpdateTexture(texture, nullptr, bitmap.Pixels.data(), bitmap.Width * sizeof(Pixel));
  return texture;
}

OneScreen::OneScreen()
    : _window(SDL_CreateWindow("", 0, 0, RoundToInt(Screen::PixelSize().x), RoundToInt(Screen::PixelSize().y), 0)),
      _renderer(SDL_CreateRenderer(_window, -1, 0)) {
  if (!_renderer) throw std::runtime_error(SDL_GetError());
  Bitmap picture(RoundToInt(Screen::PixelSize().x), RoundToInt(Screen::PixelSize().y));
  for (size_t i = 0; i < picture.Pixels.size(); ++i) {
    // Pixel 40 gets 280 % 251 = 29, and so a green of 226.
    const auto shade = static_cast<uint8_t>(i * 7 % 251);
    picture.Pixels[i] = {shade, static_cast<uint8_t>(255 - shade), 128, 255};
  }
  _picture =
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture.Width, picture.Height);
  if (!_picture) throw std::runtime_error(SDL_GetError());
  SDL_SetTextureBlendMode(_picture, SDL_BLENDMODE_BLEND);
  SDL_UpdateTexture(_picture, nullptr, picture.Pixels.data(), picture.Width * sizeof(Pixel));
}

OneScreen::~OneScreen() {
  SDL_DestroyRenderer(_renderer);
  SDL_DestroyWindow(_window);
}

double OneScreen::FrameMs() {
  return CpuMsOf([&] {
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _picture, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
    FinishDrawing();
  });
}

void FinishDrawing() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  // With no OpenGL window current, returns without waiting.
  if (!window) return;
  const SDL_Rect corner{0, 0, 1, 1};
  Pixel pixel;
  SDL_RenderReadPixels(SDL_GetRenderer(window), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

}  // namespace Hearth::Scenario
