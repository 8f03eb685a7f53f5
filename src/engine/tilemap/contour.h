// Turns a set of cells into smooth shapes: the set is blurred into a field, and a shape is where the field is high.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/tilemap/cell_bounds.h"

namespace Hearth::Engine {

// 1 deep inside the set, 0 far from it, and about a half on a straight edge.
class CellField {
 public:
  // Each pass of `smoothing` rounds the corners further, and spreads the field by one more cell.
  CellField(const CellBounds& bounds, const std::function<bool(Cell)>& isInSet, int smoothing);

  float At(Vec2 worldPosition) const;
  // Two values between which the field stays within a box of the world. Far cheaper than sampling it.
  std::pair<float, float> LimitsIn(Vec2 corner, Vec2 size) const;

 private:
  float ValueOf(Cell cell) const { return _area.Contains(cell) ? _values[_area.IndexOf(cell)] : 0; }
  void Blur(Cell step);

  // The bounds with an equal margin all round, so both have the same place in the world.
  CellBounds _area;
  std::vector<float> _values;
};

struct ContourMesh {
  struct Vertex {
    // From (0, 0) at the bottom left of the traced box to (1, 1) at its top right.
    Vec2 Fraction;
    float Alpha;
  };

  static ContourMesh Full() { return {{{{0, 0}, 1}, {{1, 0}, 1}, {{1, 1}, 1}, {{0, 1}, 1}}, {0, 1, 2, 0, 2, 3}, true}; }

  std::vector<Vertex> Vertices;
  // Three to a triangle.
  std::vector<int> Indices;
  // The whole box is opaque.
  bool IsFull = false;
};

// The part of a box where the field is above `clear`. Its alpha rises to 1 at `opaque`, which gives a shape its
// smooth edge or, over a wide range, its gradient.
ContourMesh TraceContour(const CellField& field, Vec2 corner, Vec2 size, float clear, float opaque);

}  // namespace Hearth::Engine
