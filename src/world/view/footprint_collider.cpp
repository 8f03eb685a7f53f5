/*
 * Builds a six-cornered touch outline from the footprint and height attributes.
 */
#include "world/view/footprint_collider.h"

#include <algorithm>

#include "engine/scene/attributes.h"
#include "engine/tilemap/cell_bounds.h"

namespace Game::Scripts {

void FootprintCollider::Read(const Attributes& read) {
  const Vec2 footprint = read.Get("footprint", Vec2(1));
  // The half cell puts the origin at the anchor cell's centre: a width of 2 runs from -0.5 to 1.5.
  const auto corner = [footprint](float x, float y) { return GridToWorld(footprint * Vec2(x, y) - 0.5f); };
  const Vec2 rise(0, std::max(read.Get("height", 0.0f) - corner(1, 1).y, 0.0f));
  SetPolygon({corner(0, 0), corner(1, 0), corner(1, 0) + rise, corner(1, 1) + rise, corner(0, 1) + rise, corner(0, 1)});
}

}  // namespace Game::Scripts
