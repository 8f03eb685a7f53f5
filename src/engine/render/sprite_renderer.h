// A picture in the world, with its pivot on its node.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

namespace Hearth::Engine {

// Attributes: sprite, color, flip-x, flip-y, grey.
class SpriteRenderer final : public Drawable {
 public:
  const Engine::Color& GetColor() const { return _color; }
  void SetColor(const Engine::Color& color);
  bool IsGrey() const { return _isGrey; }
  void SetGrey(bool isGrey);

  // Null draws nothing.
  const Engine::Sprite* GetSprite() const { return _sprite; }
  void SetSprite(const Engine::Sprite* sprite);
  // Where set, only these convex parts of the picture are drawn, in the coordinates of its outline: what nothing drawn
  // over it hides.
  void ShowOnly(std::optional<std::vector<std::vector<Vec2>>> parts);

  void Draw(DrawList& list) override;
  std::optional<Bounds> LocalBounds() const override;
  std::optional<StillPicture> Still() const override;

 protected:
  void Read(const Attributes& read) override;

 private:
  Vec2 Mirror() const { return {_flipX ? -1 : 1, _flipY ? -1 : 1}; }
  Bounds Placed() const;

  Engine::Color _color;
  bool _isGrey = false;
  const Engine::Sprite* _sprite = nullptr;
  std::optional<std::vector<std::vector<Vec2>>> _parts;
  // What the list's cover leaves of it, for as long as the cover and its place stay as they were.
  struct Covered {
    const CoverGrid* Cover;
    uint64_t Version;
    Affine Place;
    const Engine::Sprite* Picture;
    std::optional<std::vector<std::vector<Vec2>>> Parts;
  };
  // Apart, since most pictures are never drawn under a cover.
  std::unique_ptr<Covered> _covered;
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace Hearth::Engine
