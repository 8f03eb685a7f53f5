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

// Where the opaque cores of what the screen draws cover it in one frame, on squares `Side` screen units wide: what the
// world draws wholly beneath them can be left out.
class ScreenCover {
 public:
  static constexpr float Side = 4;

  // Uncovers all of a screen of that size.
  void Clear(Vec2 screenSize);
  // Covers the squares that lie wholly inside a convex polygon and within the box.
  void Add(std::span<const Vec2> convex, const Bounds& within);
  bool IsEmpty() const { return _extent.IsEmpty(); }
  // The screen's area, as of the last Clear.
  const Bounds& Area() const { return _area; }
  // Whether the cores cover all of the box. Asked of every triangle near them, and of every picture of the world in
  // view, so that most answers come from the tiles of its corners, which stay in the nearest cache where the squares
  // do not, and then from the squares of its corners: where one core holds all four, it holds the box.
  [[gnu::always_inline]] bool Covers(const Bounds& box) const {
    if (!(box.Min.x >= _extent.Min.x && box.Min.y >= _extent.Min.y && box.Max.x <= _extent.Max.x &&
          box.Max.y <= _extent.Max.y))
      return false;
    // Within the extent, so not below zero, and in columns of tiles that hold covered squares.
    const int left = static_cast<int>(box.Min.x * (1 / Side)), bottom = static_cast<int>(box.Min.y * (1 / Side));
    const int right = std::min(static_cast<int>(box.Max.x * (1 / Side)), _columns - 1);
    const int top = std::min(static_cast<int>(box.Max.y * (1 / Side)), _rows - 1);
    if (!IsInCoveredTile(left, bottom) || !IsInCoveredTile(right, top)) return false;
    const uint16_t core = CoreAt(left, bottom);
    if (core < _firstCore) return false;
    if (CoreAt(right, top) == core && CoreAt(left, top) == core && CoreAt(right, bottom) == core) return true;
    return CoversAll(left, bottom, right, top);
  }
  // False where they cover no square within the box; true where they may, as tiles of many squares tell.
  bool MayCoverAny(const Bounds& box) const;

 private:
  // A tile is so many squares each way; rows of more than 64 tiles leave the squares beyond them uncovered.
  static constexpr int TileSquares = 8;

  uint16_t CoreAt(int column, int row) const { return _cores[static_cast<size_t>(row) * _columns + column]; }
  // False where no square of the square's tile is covered.
  bool IsInCoveredTile(int column, int row) const {
    const int tile = column / TileSquares;
    return tile < 64 && (_tiles[static_cast<size_t>(row / TileSquares)] >> tile & 1) != 0;
  }
  // Whether every square from (left, bottom) to (right, top), both included, is covered.
  bool CoversAll(int left, int bottom, int right, int top) const;

  int _columns = 0, _rows = 0;
  // Of each square, the number of a core that holds it, or one below `_firstCore` where none of this frame's does.
  // Cores are numbered on from frame to frame, so that a frame need not uncover the squares of the last.
  std::vector<uint16_t> _cores;
  uint16_t _firstCore = 1, _nextCore = 1;
  // Bit x of row y: some square of that tile is covered.
  std::vector<uint64_t> _tiles;
  // Around every square covered.
  Bounds _extent;
  Bounds _area;
  // Where each border between rows of squares crosses the polygon being added.
  std::vector<float> _from, _to;
};

// The same for a picture under a cover, as `place` puts the unit box of its outline in the world.
std::optional<ConvexParts> UncoveredParts(const Sprite& picture, const Affine& place, const CoverGrid& cover);

}  // namespace Hearth::Engine
