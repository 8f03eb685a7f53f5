// Fitting a picture into a frame or over the screen, and recolouring one.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace Game::Scripts::Utilities {

// A missing sprite is still set, and leaves the size as it was.
namespace SpriteExtension {

// Sizes the image so that its sprite covers a screen of `viewPort` without distortion.
void FitScreen(Image& image, Vec2 referenceResolution, Vec2 viewPort);
void FitViewPort(Image& image, const Sprite* sprite, Vec2 viewPort);
// The frame is in picture pixels here too.
void FitViewPort(SpriteRenderer& renderer, const Sprite* sprite, Vec2 viewPort);

}  // namespace SpriteExtension

namespace ColorExtension {

inline void ChangeColor(SpriteRenderer& renderer, Color newColor) { renderer.SetColor(newColor); }
inline void ChangeColor(Image& image, Color newColor) { image.Color = newColor; }
inline void ChangeAlpha(SpriteRenderer& renderer, float alpha) {
  renderer.SetColor(renderer.GetColor().WithAlpha(alpha));
}

}  // namespace ColorExtension

}  // namespace Game::Scripts::Utilities

namespace Game::Scripts {
namespace SpriteExtension = Utilities::SpriteExtension;
namespace ColorExtension = Utilities::ColorExtension;
}  // namespace Game::Scripts
