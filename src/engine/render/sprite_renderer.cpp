/*
 * Draws one sprite, mirrored about its pivot, tinted and maybe grey. Draw chooses among three
 * ways: the parts given to ShowOnly, the parts that the list's cover leaves, which are kept from
 * one call to the next, or the whole picture.
 */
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
  read(_color, "color");
  read(_flipX, "flip-x");
  read(_flipY, "flip-y");
  read(_isGrey, "grey");
  Changed();
}

void SpriteRenderer::SetColor(const Engine::Color& color) {
  // The exchange hands back the old colour, so setting an equal one reports no change.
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

// Needs a sprite. A flip leaves Min above Max on its axis, which mirrors the picture: -1 to 3
// becomes 1 to -3, where LocalBounds gives the ordered box -3 to 1.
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
  const Bounds placed = Placed();
  if (_parts) return list.DrawSpriteParts(*_sprite, placed, *_parts, _color);
  if (list.Cover) {
    // Maps the unit square onto the picture in the world: (0, 0) goes to the placed Min and (1, 1)
    // to its Max, then through the node's transform.
    const Affine place = GetNode().WorldTransform() * Affine{{placed.Size().x, 0}, {0, placed.Size().y}, placed.Min};
    const CoverGrid& cover = *list.Cover;
    // A newer cover version alone does not discard the parts, only a change within the picture's
    // box does.
    const bool isKept = _covered && _covered->Cover == &cover && _covered->Picture == _sprite &&
                        IsSame(_covered->Place, place) &&
                        (_covered->Version == cover.Version() ||
                         !cover.HasChangedSince(_covered->Version, place.Apply(Bounds{Vec2(0), Vec2(1)})));
    if (isKept) {
      // Moved forward so that the next check asks only about changes after this one.
      _covered->Version = cover.Version();
    } else {
      Covered covered{&cover, cover.Version(), place, _sprite, UncoveredParts(*_sprite, place, cover)};
      if (_covered) {
        *_covered = std::move(covered);
      } else {
        _covered = std::make_unique<Covered>(std::move(covered));
      }
    }
    if (_covered->Parts) return list.DrawSpriteParts(*_sprite, placed, *_covered->Parts, _color);
  }
  list.DrawSprite(*_sprite, placed, _color);
}

}  // namespace Hearth::Engine
