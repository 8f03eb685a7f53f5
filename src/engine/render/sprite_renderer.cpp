#include "engine/render/sprite_renderer.h"

#include <utility>

#include "engine/render/cover.h"
#include "engine/render/draw_list.h"
#include "engine/scene/attributes.h"

namespace Hearth::Engine {
namespace {

bool IsSame(const Affine& a, const Affine& b) { return a.X == b.X && a.Y == b.Y && a.Origin == b.Origin; }

}  // namespace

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
  if (list.Cover) {
    const Affine place = GetNode().WorldTransform() * Affine{{placed.Size().x, 0}, {0, placed.Size().y}, placed.Min};
    const CoverGrid& cover = *list.Cover;
    const bool isKept = _covered && _covered->Cover == &cover && _covered->Picture == _sprite &&
                        IsSame(_covered->Place, place) &&
                        (_covered->Version == cover.Version() ||
                         !cover.HasChangedSince(_covered->Version, place.Apply(Bounds{Vec2(0), Vec2(1)})));
    if (isKept) {
      _covered->Version = cover.Version();
    } else {
      Covered covered{&cover, cover.Version(), place, _sprite, UncoveredParts(*_sprite, place, cover)};
      if (_covered) {
        *_covered = std::move(covered);
      } else {
        _covered = std::make_unique<Covered>(std::move(covered));
      }
    }
    if (_covered->Parts) return list.DrawSpriteParts(*_sprite, placed, *_covered->Parts, Color);
  }
  list.DrawSprite(*_sprite, placed, Color);
}

}  // namespace Hearth::Engine
