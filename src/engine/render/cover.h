// What of a picture shows under others that are drawn over it, so that the hidden part costs no pixels.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/assets/sprite.h"

namespace Hearth::Engine {

// A picture upright at a position, its pivot there, scaled the same along both axes.
struct PlacedPicture {
  const Sprite* Picture = nullptr;
  Vec2 Position{0};
  float Scale = 1;

  // Where the picture's box lies.
  Bounds Box() const {
    return {Position + Scale * Picture->WorldBounds().Min, Position + Scale * Picture->WorldBounds().Max};
  }
};

using ConvexParts = std::vector<std::vector<Vec2>>;

// The convex parts of `under`, in the coordinates of its outline, that no opaque core of those `over` it hides; nothing
// when they hide none of it, and no parts when they hide all of it. Cut on a grid of a sixteenth of its box, so a
// little of what they hide may still be drawn, and nothing that shows is ever left out.
std::optional<ConvexParts> UncoveredParts(const PlacedPicture& under, std::span<const PlacedPicture> over);

}  // namespace Hearth::Engine
