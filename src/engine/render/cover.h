// What of a picture shows under others that are drawn over it, so that the hidden part costs no pixels.
#pragma once

#include <cstdint>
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
  // Its opaque core in the world, empty where it has none.
  std::vector<Vec2> Core() const;
};

using ConvexParts = std::vector<std::vector<Vec2>>;

// The convex parts of `under`, in the coordinates of its outline, that the opaque cores of those `over` it leave
// uncovered between them; nothing when they hide none of it, and no parts when they hide all of it. Cut on a grid of a
// sixteenth of its box, so a little of what they hide may still be drawn, and nothing that shows is ever left out.
std::optional<ConvexParts> UncoveredParts(const PlacedPicture& under, std::span<const PlacedPicture> over);

// Where the opaque cores of pictures cover the world, on a grid of squares `Side` units wide: what lies wholly beneath
// them, and is drawn before them, can be left out.
class CoverGrid {
 public:
  static constexpr float Side = 0.125f;

  void Clear();
  // Covers the squares that lie wholly inside the picture's core; a picture not yet set covers nothing.
  void Add(const PlacedPicture& picture);
  // Uncovers every square that the box meets, for the pictures that still cover any of it to be added again.
  void Uncover(const Bounds& box);
  // Whether the cores cover every square that the box meets.
  bool Covers(const Bounds& box) const;
  // Whether they cover any square within the box.
  bool CoversAny(const Bounds& box) const;

  // Raised by every change.
  uint64_t Version() const { return _version; }
  // Whether what it covers of the box may have changed since it was at `version`.
  bool HasChangedSince(uint64_t version, const Bounds& box) const;

 private:
  static glm::ivec2 Square(Vec2 point) { return glm::ivec2(glm::floor(point / Side)); }
  // Grows the grid to hold the squares from `low` up to, but not including, `high`.
  void Reach(glm::ivec2 low, glm::ivec2 high);
  void Fill(int row, int from, int to, bool isCovered);
  void Changed(const Bounds& box);

  // The square of the first bit of the first row; each row is `_words` words of 64 squares.
  glm::ivec2 _origin{0};
  int _words = 0, _rows = 0;
  std::vector<uint64_t> _bits;
  uint64_t _version = 0;
  // The boxes of the latest changes, the one of each version after `_version - _changes.size()`.
  std::vector<Bounds> _changes;
  size_t _nextChange = 0;
};

// The same for a picture under a cover, as `place` puts the unit box of its outline in the world.
std::optional<ConvexParts> UncoveredParts(const Sprite& picture, const Affine& place, const CoverGrid& cover);

}  // namespace Hearth::Engine
