#include "engine/tilemap/contour.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <optional>
#include <span>

namespace Hearth::Engine {
namespace {

// A gradient, which rises over more than SoftRange, is traced in blocks of squares.
constexpr int BlockSide = 2;
constexpr float SoftRange = 0.1f;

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

int SquaresAlong(float cells, int squaresPerCell) {
  return CeilToInt(cells * static_cast<float>(squaresPerCell) / BlockSide) * BlockSide;
}

}  // namespace

// Makes one shape's mesh from tiles of `side` by `side` squares.
class ContourStack::Tracer {
 public:
  // `valueAt` takes a fraction of the box, and gives 0 where the shape is clear and 1 where it is opaque.
  Tracer(ContourStack& stack, int side, std::function<float(Vec2)> valueAt)
      : _stack(stack),
        _side(side),
        _tiles{{}, {stack._squares.Size.x / side, stack._squares.Size.y / side}},
        _valueAt(std::move(valueAt)),
        _values((_tiles.Size.x + 1) * (_tiles.Size.y + 1)),
        _isOpaque(_tiles.Count()) {}

  ContourMesh Trace(bool isSolid) && {
    for (int i = 0; i < _tiles.Count(); ++i) TraceTile(_tiles.CellAt(i), isSolid);
    for (int i = 0; i < _tiles.Count(); ++i) {
      if (_isOpaque[i]) AddOpaqueFrom(_tiles.CellAt(i));
    }
    ShareCorners();
    return std::move(_mesh);
  }

 private:
  Sample SampleAt(int column, int row) {
    const Vec2 fraction = Vec2(column, row) / Vec2(_tiles.Size.x, _tiles.Size.y);
    std::optional<float>& value = _values[row * (_tiles.Size.x + 1) + column];
    if (!value) value = _valueAt(fraction);
    return {fraction, *value};
  }

  std::array<Sample, 4> Corners(Cell from, Cell to) {
    return {SampleAt(from.x, from.y), SampleAt(to.x, from.y), SampleAt(to.x, to.y), SampleAt(from.x, to.y)};
  }

  auto IsHidden(Cell tile, int square) {
    return _stack
        ._isHidden[_stack._squares.IndexOf({tile.x * _side + square % _side, tile.y * _side + square / _side})];
  }

  void TraceTile(Cell tile, bool isSolid) {
    bool isSeen = false;
    for (int square = 0; square < _side * _side; ++square) isSeen |= !IsHidden(tile, square);
    if (!isSeen) return;

    const auto corners = Corners(tile, tile + Cell{1, 1});
    const auto [lowest, highest] = std::ranges::minmax(corners, {}, &Sample::Value);
    if (lowest.Value >= 1) {
      if (const PartlyHidden* over = PartlyHiddenAt(tile)) {
        // Only what the opaque parts above leave in sight: cut along the same line as the first one's edge, and a
        // hair inside the second one's, so that no gap opens between them.
        Polygon outline(corners.begin(), corners.end());
        for (size_t k = 0; k < outline.size(); ++k) outline[k].Value = over->Values[0][k];
        Polygon shown = Clip(outline, 1, -1);
        if (over->Shapes == 2) shown = OutsideOf(shown, corners, over->Values[1]);
        for (Sample& corner : shown) corner.Value = 1;
        if (shown.size() >= 3) Add(shown);
        if (isSolid) IsHidden(tile, 0) = true;
        return;
      }
      _isOpaque[_tiles.IndexOf(tile)] = true;
      for (int square = 0; isSolid && square < _side * _side; ++square) IsHidden(tile, square) = true;
    } else if (highest.Value > 0) {
      const Polygon outline(corners.begin(), corners.end());
      const Polygon opaque = Clip(outline, 1, 1);
      const Polygon rising = Clip(Clip(outline, 0, 1), 1, -1);
      if (const PartlyHidden* over = PartlyHiddenAt(tile)) {
        // Each triangle of the rising part is cut on its own, so that its alpha runs across it as before.
        AddOutside(opaque, corners, *over);
        for (size_t i = 2; i < rising.size(); ++i) AddOutside({rising[0], rising[i - 1], rising[i]}, corners, *over);
      } else {
        Add(opaque);
        Add(rising);
      }
      if (isSolid && _side == 1 && opaque.size() >= 3) NotePartlyHidden(tile, corners);
    }
  }

  // A tile of one square, beneath one or two solid shapes that each hide a part of it along one straight line.
  const PartlyHidden* PartlyHiddenAt(Cell tile) const {
    if (_side != 1) return nullptr;
    const PartlyHidden& over = _stack._partlyHidden[_stack._squares.IndexOf(tile)];
    return over.Shapes == 1 || over.Shapes == 2 ? &over : nullptr;
  }

  void NotePartlyHidden(Cell tile, const std::array<Sample, 4>& corners) {
    PartlyHidden& over = _stack._partlyHidden[_stack._squares.IndexOf(tile)];
    // Where opposite corners are opaque, the opaque part is bounded by two lines, and then, as under a third shape,
    // what lies beneath is drawn whole.
    int changes = 0;
    for (size_t k = 0; k < corners.size(); ++k) changes += (corners[k].Value >= 1) != (corners[(k + 1) % 4].Value >= 1);
    if (changes != 2 || over.Shapes >= 2) {
      over.Shapes = 3;
      return;
    }
    for (size_t k = 0; k < corners.size(); ++k) over.Values[over.Shapes][k] = corners[k].Value;
    ++over.Shapes;
  }

  // What of a polygon the opaque parts above leave in sight, and a hair more.
  void AddOutside(const Polygon& polygon, const std::array<Sample, 4>& corners, const PartlyHidden& over) {
    Polygon shown = OutsideOf(polygon, corners, over.Values[0]);
    if (over.Shapes == 2) shown = OutsideOf(shown, corners, over.Values[1]);
    if (shown.size() >= 3) Add(shown);
  }

  // What of a polygon lies on the clear side of the straight edge that `values` at the tile's corners give a shape's
  // opaque part, or up to a hair past it.
  static Polygon OutsideOf(const Polygon& polygon, const std::array<Sample, 4>& corners,
                           const std::array<float, 4>& values) {
    // Where the edge meets the tile's sides, found as Clip finds them for that part.
    std::vector<Vec2> ends;
    Vec2 opaque(0);
    for (size_t k = 0; k < corners.size(); ++k) {
      const size_t next = (k + 1) % corners.size();
      if (values[k] >= 1) opaque = corners[k].Fraction;
      if ((values[k] >= 1) == (values[next] >= 1)) continue;
      ends.push_back(
          glm::mix(corners[k].Fraction, corners[next].Fraction, (1 - values[k]) / (values[next] - values[k])));
    }
    if (ends.size() != 2 || ends[0] == ends[1]) return polygon;
    Vec2 normal(ends[1].y - ends[0].y, ends[0].x - ends[1].x);
    if (glm::dot(normal, opaque - ends[0]) > 0) normal = -normal;
    // The depth into the clear side, less the hair.
    constexpr float Hair = 1e-4f;
    const auto depth = [&](Vec2 at) { return glm::dot(normal, at - ends[0]) + Hair * glm::length(normal); };
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Sample& from = polygon[i];
      const Sample& to = polygon[(i + 1) % polygon.size()];
      const float fromDepth = depth(from.Fraction), toDepth = depth(to.Fraction);
      if (fromDepth >= 0) kept.push_back(from);
      if ((fromDepth >= 0) == (toDepth >= 0)) continue;
      const float at = fromDepth / (fromDepth - toDepth);
      kept.push_back({glm::mix(from.Fraction, to.Fraction, at), glm::mix(from.Value, to.Value, at)});
    }
    return kept;
  }

  // Takes the opaque tiles of a row, if they all are.
  bool TakeOpaque(int left, int right, int row) {
    if (right > _tiles.Size.x || row >= _tiles.Size.y) return false;
    for (int x = left; x < right; ++x) {
      if (!_isOpaque[_tiles.IndexOf({x, row})]) return false;
    }
    for (int x = left; x < right; ++x) _isOpaque[_tiles.IndexOf({x, row})] = false;
    return true;
  }

  // Opaque tiles side by side become one quad, grown first to the right and then upward.
  void AddOpaqueFrom(Cell from) {
    Cell to{from.x, from.y + 1};
    while (TakeOpaque(to.x, to.x + 1, from.y)) ++to.x;
    while (TakeOpaque(from.x, to.x, to.y)) ++to.y;
    Add(Corners(from, to));
  }

  void Add(std::span<const Sample> polygon) {
    const int first = static_cast<int>(_mesh.Vertices.size());
    for (const Sample& corner : polygon) _mesh.Vertices.push_back({corner.Fraction, std::min(corner.Value, 1.0f)});
    for (int i = 2; i < std::ssize(polygon); ++i) {
      _mesh.Indices.insert(_mesh.Indices.end(), {first, first + i - 1, first + i});
    }
  }

  // Neighbouring polygons meet at the same samples, which are then kept once: a frame places every vertex of the
  // ground that is in view.
  void ShareCorners() {
    const auto bitsOf = [](const ContourMesh::Vertex& vertex) {
      return std::array{std::bit_cast<uint32_t>(vertex.Fraction.x), std::bit_cast<uint32_t>(vertex.Fraction.y),
                        std::bit_cast<uint32_t>(vertex.Alpha)};
    };
    std::map<std::array<uint32_t, 3>, int> kept;
    std::vector<int> index(_mesh.Vertices.size());
    std::vector<ContourMesh::Vertex> shared;
    for (size_t i = 0; i < _mesh.Vertices.size(); ++i) {
      const auto [at, isNew] = kept.try_emplace(bitsOf(_mesh.Vertices[i]), static_cast<int>(shared.size()));
      if (isNew) shared.push_back(_mesh.Vertices[i]);
      index[i] = at->second;
    }
    for (int& corner : _mesh.Indices) corner = index[corner];
    _mesh.Vertices = std::move(shared);
  }

  ContourStack& _stack;
  int _side;
  CellBounds _tiles;
  std::function<float(Vec2)> _valueAt;
  // At the tiles' corners, each found when it is first needed.
  std::vector<std::optional<float>> _values;
  std::vector<bool> _isOpaque;
  ContourMesh _mesh;
};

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

ContourStack::ContourStack(Vec2 size, int squaresPerCell)
    : _size(size),
      _squares{{},
               {SquaresAlong(size.x / CellSize.x, squaresPerCell), SquaresAlong(size.y / CellSize.y, squaresPerCell)}},
      _isHidden(_squares.Count()),
      _partlyHidden(_squares.Count()) {}

ContourMesh ContourStack::Trace(const CellField& field, Vec2 corner, float clear, float opaque, bool isSolid) {
  if (std::ranges::find(_isHidden, false) == _isHidden.end()) return {};
  const auto [lowest, highest] = field.LimitsIn(corner, _size);
  if (highest <= clear) return {};
  if (lowest >= opaque && isSolid) return TraceRest();
  const auto valueAt = [&](Vec2 fraction) { return (field.At(corner + _size * fraction) - clear) / (opaque - clear); };
  return Tracer(*this, opaque - clear > SoftRange ? BlockSide : 1, valueAt).Trace(isSolid);
}

ContourMesh ContourStack::TraceRest() {
  return Tracer(*this, 1, [](Vec2) { return 1.0f; }).Trace(true);
}

}  // namespace Hearth::Engine
