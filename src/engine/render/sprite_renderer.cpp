#include "engine/render/sprite_renderer.h"

#include <utility>

#include "engine/render/draw_list.h"
#include "engine/scene/attributes.h"

namespace Hearth::Engine {

void SpriteRenderer::Read(const Attributes& read) {
  Drawable::Read(read);
  read(_sprite, "sprite");
  read(_color, "color");
  read(_flipX, "flip-x");
  read(_flipY, "flip-y");
  read(_isGrey, "grey");
  Changed();
}

void SpriteRenderer::SetColor(const Engine::Color& color) {
  if (std::exchange(_color, color) != color) Changed();
}

void SpriteRenderer::SetGrey(bool isGrey) {
  if (std::exchange(_isGrey, isGrey) != isGrey) Changed();
}

void SpriteRenderer::ShowOnly(std::optional<std::vector<std::vector<Vec2>>> parts) {
  _parts = std::move(parts);
  Changed();
}

void SpriteRenderer::SetSprite(const Engine::Sprite* sprite) {
  if (std::exchange(_sprite, sprite) != sprite) Changed();
}

std::optional<Bounds> SpriteRenderer::LocalBounds() const {
  if (!_sprite) return Bounds{};
  const Bounds box = _sprite->WorldBounds();
  return Bounds::Around(box.Center() * Mirror(), box.Size());
}

Bounds SpriteRenderer::Placed() const {
  const Bounds box = _sprite->WorldBounds();
  return {box.Min * Mirror(), box.Max * Mirror()};
}

std::optional<Drawable::StillPicture> SpriteRenderer::Still() const {
  if (_parts) return std::nullopt;
  if (!_sprite) return StillPicture();
  return StillPicture{_sprite, Placed(), _color, _isGrey};
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!_sprite) return;
  list.Current.IsGrey |= _isGrey;
  if (_parts) return list.DrawSpriteParts(*_sprite, Placed(), *_parts, _color);
  list.DrawSprite(*_sprite, Placed(), _color);
}

}  // namespace Hearth::Engine
