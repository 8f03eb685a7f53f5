// Pictures by address, "<atlas>/<name>". They live as long as the process, so a plain pointer holds one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace Hearth::Engine {

class Texture;

inline constexpr float PixelsPerUnit = 128;

struct Sprite {
  struct Borders {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;
  };

  std::string Address;
  const Texture* Page = nullptr;
  // Min is the texture coordinate of the picture's bottom left, Max of its top right.
  Bounds Uv;
  // Pixels; the pivot counts from the bottom left.
  Vec2 Size{0};
  Vec2 Pivot{0};
  Borders Slice;
  // A convex polygon outside which the picture is clear, from (0, 0) at its bottom left to (1, 1) at its top right, so
  // that drawing it leaves out empty corners. Empty where it would save little.
  std::vector<Vec2> Outline;
  // A convex polygon, in the same coordinates, inside which the picture is wholly opaque, so that what lies under it
  // need not be drawn. Empty where it would be small.
  std::vector<Vec2> Core;

  bool IsSliced() const { return Slice.Left + Slice.Top + Slice.Right + Slice.Bottom > 0; }
  // The picture's box about its pivot.
  Bounds PixelBounds() const { return {-Pivot, Size - Pivot}; }
  Bounds WorldBounds() const { return {-Pivot / PixelsPerUnit, (Size - Pivot) / PixelsPerUnit}; }
};

class Sprites {
 public:
  // Null when there is none.
  static const Sprite* Find(std::string_view address);
  // Throws ContentError when there is none.
  static const Sprite& Get(std::string_view address);
  // Sorted by name; empty for an unknown atlas.
  static std::vector<const Sprite*> InAtlas(std::string_view atlas);
  // Plain white, for shapes that are only a colour.
  static const Sprite& White();
};

// The pictures whose addresses begin with one name.
struct SpriteAtlas {
  // Nothing when it has no picture.
  static std::optional<SpriteAtlas> Load(std::string_view address);

  // Null when there is none.
  const Sprite* Find(std::string_view name) const { return Sprites::Find(Prefix + std::string(name)); }

  std::string Prefix;
};

}  // namespace Hearth::Engine
