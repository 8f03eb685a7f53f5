#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/attributes.h"

namespace Hearth::Engine {

void SpriteRenderer::Read(const Attributes& read) {
  Drawable::Read(read);
  read(Sprite, "sprite");
  read(Color, "color");
  read(FlipX, "flip-x");
  read(FlipY, "flip-y");
  read(IsGrey, "grey");
}

std::optional<Bounds> SpriteRenderer::LocalBounds() const {
  if (!Sprite) return Bounds{};
  const Bounds box = Sprite->WorldBounds();
  return Bounds::Around(box.Center() * Mirror(), box.Size());
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!Sprite) return;
  const Bounds box = Sprite->WorldBounds();
  list.Current.IsGrey |= IsGrey;
  list.DrawSprite(*Sprite, {box.Min * Mirror(), box.Max * Mirror()}, Color);
}

}  // namespace Hearth::Engine
