// Turns a set of cells into smooth shapes: the set is blurred into a field, and a shape is where the field is high.
#pragma once

#include <array>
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

  std::vector<Vertex> Vertices;
  // Three to a triangle.
  std::vector<int> Indices;
};

// Traces shapes that lie on one another in one box of the world. They are given from the top down, and each leaves
// out what those before it hide, so that few pixels are drawn twice.
class ContourStack {
 public:
  // A sharp edge needs small squares: this many along a cell, unless fewer are asked for where the box is drawn small.
  static constexpr int SquaresPerCell = 4;

  explicit ContourStack(Vec2 size, int squaresPerCell = SquaresPerCell);

  // The part of the box at `corner` where the field is above `clear`. Its alpha rises to 1 at `opaque`, which gives a
  // shape its smooth edge or, over a wide range, its gradient. Only a solid shape hides those beneath.
  ContourMesh Trace(const CellField& field, Vec2 corner, float clear, float opaque, bool isSolid);
  // All that is not hidden yet.
  ContourMesh TraceRest();

 private:
  class Tracer;

  Vec2 _size;
  // The squares into which the box is cut, and those of them that a shape covers wholly.
  CellBounds _squares;
  std::vector<bool> _isHidden;
  // Of each square, how many solid shapes hide a part of it at the edge of their own (3 for more than two, or for one
  // whose part is not bounded by a single line), and for the first two of them their field at the square's corners,
  // from the bottom left and anticlockwise, which hides what lies beneath above 1.
  struct PartlyHidden {
    int Shapes = 0;
    std::array<std::array<float, 4>, 2> Values{};
  };
  std::vector<PartlyHidden> _partlyHidden;
};

}  // namespace Hearth::Engine
