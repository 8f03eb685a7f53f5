#include "engine/tilemap/contour.h"

#include <algorithm>
#include <array>

namespace Hearth::Engine {
namespace {

constexpr int SamplesPerCell = 5;

struct Sample {
  Vec2 Fraction;
  float Value;
};

using Polygon = std::vector<Sample>;

// The weights of a cubic B-spline, at `t` between the second and third of four values.
std::array<float, 4> SplineWeights(float t) {
  const float u = 1 - t;
  return {u * u * u / 6, (4 - 6 * t * t + 3 * t * t * t) / 6, (4 - 6 * u * u + 3 * u * u * u) / 6, t * t * t / 6};
}

// Keeps what lies above the level when `side` is 1, and below it when -1.
Polygon Clip(const Polygon& polygon, float level, float side) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Sample& from = polygon[i];
    const Sample& to = polygon[(i + 1) % polygon.size()];
    const bool isKept = (from.Value - level) * side >= 0;
    if (isKept) kept.push_back(from);
    if (isKept == ((to.Value - level) * side >= 0)) continue;
    kept.push_back({glm::mix(from.Fraction, to.Fraction, (level - from.Value) / (to.Value - from.Value)), level});
  }
  return kept;
}

class Tracer {
 public:
  // Values are scaled so that 0 is clear and 1 opaque.
  Tracer(const CellField& field, Vec2 corner, Vec2 size, float clear, float opaque)
      : _columns(CeilToInt(size.x / CellSize.x * SamplesPerCell)),
        _rows(CeilToInt(size.y / CellSize.y * SamplesPerCell)) {
    for (int row = 0; row <= _rows; ++row) {
      for (int column = 0; column <= _columns; ++column) {
        const Vec2 fraction = Vec2(column, row) / Vec2(_columns, _rows);
        _samples.push_back({fraction, (field.At(corner + size * fraction) - clear) / (opaque - clear)});
      }
    }
  }

  ContourMesh Trace() && {
    const auto [lowest, highest] = std::ranges::minmax(_samples, {}, &Sample::Value);
    if (lowest.Value >= 1) return ContourMesh::Full();
    if (highest.Value <= 0) return {};
    for (int row = 0; row < _rows; ++row) TraceRow(row);
    return std::move(_mesh);
  }

 private:
  Polygon Box(int left, int bottom, int right, int top) const {
    const auto at = [this](int column, int row) { return _samples[row * (_columns + 1) + column]; };
    return {at(left, bottom), at(right, bottom), at(right, top), at(left, top)};
  }

  // Opaque squares that follow one another become one quad.
  void TraceRow(int row) {
    int runStart = 0;
    for (int column = 0; column < _columns; ++column) {
      const Polygon square = Box(column, row, column + 1, row + 1);
      if (std::ranges::min(square, {}, &Sample::Value).Value >= 1) continue;
      if (runStart < column) Add(Box(runStart, row, column, row + 1));
      runStart = column + 1;
      Add(Clip(square, 1, 1));
      Add(Clip(Clip(square, 0, 1), 1, -1));
    }
    if (runStart < _columns) Add(Box(runStart, row, _columns, row + 1));
  }

  void Add(const Polygon& polygon) {
    const int first = static_cast<int>(_mesh.Vertices.size());
    for (const Sample& corner : polygon) _mesh.Vertices.push_back({corner.Fraction, std::min(corner.Value, 1.0f)});
    for (int i = 2; i < std::ssize(polygon); ++i) {
      _mesh.Indices.insert(_mesh.Indices.end(), {first, first + i - 1, first + i});
    }
  }

  int _columns;
  int _rows;
  std::vector<Sample> _samples;
  ContourMesh _mesh;
};

}  // namespace

CellField::CellField(const CellBounds& bounds, const std::function<bool(Cell)>& isInSet, int smoothing)
    : _area{bounds.Min - Cell{smoothing, smoothing}, bounds.Size + Cell{2 * smoothing, 2 * smoothing}},
      _values(_area.Count()) {
  for (const Cell cell : bounds.Cells()) _values[_area.IndexOf(cell)] = isInSet(cell) ? 1 : 0;
  for (int pass = 0; pass < smoothing; ++pass) {
    Blur({1, 0});
    Blur({0, 1});
  }
}

void CellField::Blur(Cell step) {
  std::vector<float> blurred(_values.size());
  for (int i = 0; i < _area.Count(); ++i) {
    const Cell cell = _area.CellAt(i);
    blurred[i] = (ValueOf(cell - step) + 2 * _values[i] + ValueOf(cell + step)) / 4;
  }
  _values = std::move(blurred);
}

float CellField::At(Vec2 worldPosition) const {
  const Vec2 grid = WorldToGrid(worldPosition - _area.CellCenter(_area.Min));
  const Vec2 whole = glm::floor(grid);
  const Cell first = _area.Min + Cell{TruncateToInt(whole.x) - 1, TruncateToInt(whole.y) - 1};
  const auto alongX = SplineWeights(grid.x - whole.x);
  const auto alongY = SplineWeights(grid.y - whole.y);

  float value = 0;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) value += alongX[x] * alongY[y] * ValueOf(first + Cell{x, y});
  }
  return value;
}

std::pair<float, float> CellField::LimitsIn(Vec2 corner, Vec2 size) const {
  // Each value is an average of the cells within two of its own.
  const Cell first{_area.WorldToCell(corner).x - 2, _area.WorldToCell(corner + Vec2(size.x, 0)).y - 2};
  const Cell last{_area.WorldToCell(corner + size).x + 2, _area.WorldToCell(corner + Vec2(0, size.y)).y + 2};
  std::pair<float, float> limits{1, 0};
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const float value = ValueOf({x, y});
      limits = {std::min(limits.first, value), std::max(limits.second, value)};
    }
  }
  return limits;
}

ContourMesh TraceContour(const CellField& field, Vec2 corner, Vec2 size, float clear, float opaque) {
  const auto [lowest, highest] = field.LimitsIn(corner, size);
  if (highest <= clear) return {};
  if (lowest >= opaque) return ContourMesh::Full();
  return Tracer(field, corner, size, clear, opaque).Trace();
}

}  // namespace Hearth::Engine
