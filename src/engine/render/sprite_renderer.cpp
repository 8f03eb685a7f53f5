#include "engine/render/sprite_renderer.h"

#include <utility>

#include "engine/render/draw_list.h"
#include "engine/scene/attributes.h"

namespace Hearth::Engine {

void SpriteRenderer::Read(const Attributes& read) {
  Drawable::Read(read);
  read(_sprite, "sprite");
  read(Color, "color");
  read(_flipX, "flip-x");
  read(_flipY, "flip-y");
  read(IsGrey, "grey");
  BoundsChanged();
}

void SpriteRenderer::SetSprite(const Engine::Sprite* sprite) {
  if (std::exchange(_sprite, sprite) != sprite) BoundsChanged();
}

std::optional<Bounds> SpriteRenderer::LocalBounds() const {
  if (!_sprite) return Bounds{};
  const Bounds box = _sprite->WorldBounds();
  return Bounds::Around(box.Center() * Mirror(), box.Size());
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!_sprite) return;
  const Bounds box = _sprite->WorldBounds();
  list.Current.IsGrey |= IsGrey;
  const Bounds placed{box.Min * Mirror(), box.Max * Mirror()};
  if (_parts) return list.DrawSpriteParts(*_sprite, placed, *_parts, Color);
  list.DrawSprite(*_sprite, placed, Color);
}

}  // namespace Hearth::Engine
