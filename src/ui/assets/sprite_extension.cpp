/*
 * Works out sizes from aspect ratios, width over height, so that a sprite covers a screen or fits
 * inside a frame undistorted.
 */
#include "ui/assets/sprite_extension.h"

#include <algorithm>

namespace Game::Scripts::Utilities::SpriteExtension {
namespace {

float Aspect(Vec2 size) { return size.x / size.y; }

// The smaller ratio wins, so the whole sprite fits: 200x50 in a 100x100 frame gives min(0.5, 2) =
// 0.5, hence 100x25.
float ScaleToFit(const Sprite& sprite, Vec2 frame) {
  return std::min(frame.x / sprite.Size.x, frame.y / sprite.Size.y);
}

}  // namespace

void FitScreen(Image& image, Vec2 referenceResolution, Vec2 viewPort) {
  if (!image.GetSprite()) return;
  const float sprite = Aspect(image.GetSprite()->Size);
  const float screen = Aspect(viewPort);
  const float reference = Aspect(referenceResolution);
  // A 2000x1000 reference on a square screen grows by 2 / 1 to 4000x2000; a square sprite then
  // takes the height and becomes 2000x2000.
  const Vec2 grown = referenceResolution * std::max(screen, reference) / std::min(screen, reference);
  image.GetRect().SetSize(screen > sprite ? Vec2(grown.x, grown.x / sprite) : Vec2(sprite * grown.y, grown.y));
}

void FitViewPort(Image& image, const Sprite* sprite, Vec2 viewPort) {
  image.SetSprite(sprite);
  if (sprite) image.GetRect().SetSize(sprite->Size * ScaleToFit(*sprite, viewPort));
}

void FitViewPort(SpriteRenderer& renderer, const Sprite* sprite, Vec2 viewPort) {
  renderer.SetSprite(sprite);
  if (sprite) renderer.GetNode().SetLocalScale(ScaleToFit(*sprite, viewPort));
}

}  // namespace Game::Scripts::Utilities::SpriteExtension
