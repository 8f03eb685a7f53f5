// A picture in the world, with its pivot on its node.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

namespace Hearth::Engine {

// Attributes: sprite, color, flip-x, flip-y, grey.
class SpriteRenderer : public Drawable {
 public:
  // Null draws nothing.
  const Engine::Sprite* Sprite = nullptr;
  Engine::Color Color;
  bool FlipX = false;
  bool FlipY = false;
  bool IsGrey = false;

  void Draw(DrawList& list) override;
  std::optional<Bounds> LocalBounds() const override;

 protected:
  void Read(const Attributes& read) override;

 private:
  Vec2 Mirror() const { return {FlipX ? -1 : 1, FlipY ? -1 : 1}; }
};

}  // namespace Hearth::Engine
