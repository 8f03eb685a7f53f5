/*
 * Finds what lies beneath opaque convex cores by whole squares of a grid, rounded so that a square
 * partly covered counts as shown. Cores become rows of squares by intersecting the polygon's spans
 * across the bottom and top border of each row. The two UncoveredParts functions mark the hidden
 * squares of a picture, and ShownParts turns the rest into convex polygons cut to its outline.
 * CoverGrid keeps one bit a square for the world, grows as cores are added and logs its changes;
 * ScreenCover keeps core numbers for one frame, which Clear begins.
 */
#include "engine/render/cover.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Hearth::Engine {
namespace {

// The parts are cut on a grid of a sixteenth of the box, and what the cores cover is found on one four times finer.
constexpr int Steps = 16;
// Sixty-four fine squares make a row fit one uint64_t, as the sixteen coarse ones fit a uint16_t;
// each coarse square is four fine ones wide.
constexpr int Fine = 64;
constexpr int FinePerStep = Fine / Steps;

using Polygon = std::vector<Vec2>;

// Where a point's dot product with `Normal` is at most `Limit`.
struct HalfPlane {
  Vec2 Normal;
  float Limit;
};

// The half-planes of a convex polygon in either turning, whose intersection it is.
std::vector<HalfPlane> SidesOf(const Polygon& polygon) {
  // Twice the signed area, negative for a clockwise polygon; its sign turns every normal outwards.
  // Counterclockwise, the side from (0,0) to (1,0) gets the normal (0,-1) and the limit 0, which
  // keeps y >= 0.
  float doubled = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    doubled += a.x * b.y - a.y * b.x;
  }
  const float turning = doubled < 0 ? -1.0f : 1.0f;
  std::vector<HalfPlane> sides;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const Vec2 normal = turning * Vec2(b.y - a.y, a.x - b.x);
    // A repeated corner makes a side without direction, which would bound nothing.
    if (normal == Vec2(0)) continue;
    sides.push_back({normal, glm::dot(a, normal)});
  }
  return sides;
}

// Walks round the polygon, keeping the corners within the half-plane and adding a point wherever a
// side crosses its border. A polygon wholly outside comes back empty, and an empty one stays so.
Polygon Cut(const Polygon& polygon, const HalfPlane& side) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float fromOver = glm::dot(from, side.Normal) - side.Limit, toOver = glm::dot(to, side.Normal) - side.Limit;
    if (fromOver <= 0) kept.push_back(from);
    // One end is above zero and the other is not, so the divisor cannot be zero. From -1 to 3 the
    // crossing lies at -1 / -4, a quarter of the way.
    if ((fromOver <= 0) != (toOver <= 0)) kept.push_back(glm::mix(from, to, fromOver / (fromOver - toOver)));
  }
  return kept;
}

// Where a horizontal line meets a convex polygon: an empty span (From > To) where it misses it.
struct Span {
  float From = std::numeric_limits<float>::max(), To = std::numeric_limits<float>::lowest();
};

Span Across(std::span<const Vec2> convex, float y) {
  Span span;
  for (size_t i = 0; i < convex.size(); ++i) {
    const Vec2 a = convex[i], b = convex[(i + 1) % convex.size()];
    if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
    // A level side has no single crossing, so both its ends widen the span; this also avoids
    // dividing by zero.
    const float x = a.y == b.y ? a.x : a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    const float other = a.y == b.y ? b.x : x;
    span.From = std::min({span.From, x, other});
    span.To = std::max({span.To, x, other});
  }
  return span;
}

// Floor and ceiling of a float that fits an int, without a call.
int Floor(float value) {
  // The cast drops the fraction towards zero: -1.5 becomes -1, which is above the value, so one is
  // taken off to give -2.
  const int whole = static_cast<int>(value);
  return whole - (static_cast<float>(whole) > value ? 1 : 0);
}
int Ceil(float value) {
  const int whole = static_cast<int>(value);
  return whole + (static_cast<float>(whole) < value ? 1 : 0);
}

// The parts of a picture, in the coordinates of its outline, outside the hidden squares of its grid: bit x of row y
// hides the square there. Nothing when none is hidden.
std::optional<ConvexParts> ShownParts(const std::array<uint16_t, Steps>& hidden, const std::vector<Vec2>& outline) {
  if (std::ranges::all_of(hidden, [](uint16_t row) { return row == 0; })) return std::nullopt;
  const auto isHidden = [&](int x, int y) { return (hidden[y] >> x & 1) != 0; };

  // The shown squares, as runs along each row, and runs that rows repeat as one box.
  struct Run {
    int From, To, Bottom, Top;
  };
  std::vector<Run> runs, open;
  for (int y = 0; y < Steps; ++y) {
    std::vector<Run> row;
    for (int x = 0; x < Steps;) {
      if (isHidden(x, y)) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < Steps && !isHidden(x, y)) ++x;
      row.push_back({from, x, y, y + 1});
    }
    for (Run& run : row) {
      // Only a run with the same two ends carries on as one box. If rows 0 and 1 are wholly shown
      // and row 2 hides squares 4 to 7, the box from 0 to 16 closes at height 2, and those from 0
      // to 4 and 8 to 16 begin there.
      const auto same = std::ranges::find_if(open, [&](const Run& o) { return o.From == run.From && o.To == run.To; });
      if (same != open.end()) run.Bottom = same->Bottom;
    }
    for (const Run& run : open) {
      if (std::ranges::none_of(row, [&](const Run& r) { return r.From == run.From && r.To == run.To; })) {
        runs.push_back(run);
      }
    }
    open = std::move(row);
  }
  std::ranges::copy(open, std::back_inserter(runs));

  const std::vector<HalfPlane> edges =
      outline.empty() ? std::vector<HalfPlane>{} : SidesOf(Polygon(outline.begin(), outline.end()));
  ConvexParts parts;
  for (const Run& run : runs) {
    const Vec2 low = Vec2(run.From, run.Bottom) / static_cast<float>(Steps);
    const Vec2 high = Vec2(run.To, run.Top) / static_cast<float>(Steps);
    Polygon part = {low, {high.x, low.y}, high, {low.x, high.y}};
    for (const HalfPlane& edge : edges) part = Cut(part, edge);
    // Fewer than three corners enclose no area. Should no part be left, the result is an empty
    // list, which unlike nullopt means that nothing shows.
    if (part.size() >= 3) parts.push_back(std::move(part));
  }
  return parts;
}

// A frame numbers fewer cores than this, and once the numbers would run out, they start again on a clear screen.
constexpr uint16_t CoresAFrame = 4096;

}  // namespace

std::vector<Vec2> PlacedPicture::Core() const {
  const Bounds box = Box();
  std::vector<Vec2> corners;
  corners.reserve(Picture->Core.size());
  for (const Vec2 corner : Picture->Core) corners.push_back(box.Min + corner * box.Size());
  return corners;
}

std::optional<ConvexParts> UncoveredParts(const PlacedPicture& under, std::span<const PlacedPicture> over) {
  const Bounds box = under.Box();
  // Bit x of row y: the fine square there lies wholly inside one core. A square lies in a convex polygon when its
  // corners do, and its two upright sides do when the polygon's spans across its bottom and top both hold them.
  std::array<uint64_t, Fine> covered{};
  const Vec2 step = box.Size() / static_cast<float>(Fine);
  bool isAnyCovered = false;
  for (const PlacedPicture& picture : over) {
    if (picture.Picture->Core.empty() || !picture.Box().Overlaps(box)) continue;
    const Polygon corners = picture.Core();
    float bottom = std::numeric_limits<float>::max(), top = std::numeric_limits<float>::lowest();
    for (const Vec2 corner : corners) bottom = std::min(bottom, corner.y), top = std::max(top, corner.y);
    // Rounded inwards to the rows that lie wholly between the core's lowest and highest corner,
    // then clipped to the box.
    const int low = std::max(static_cast<int>(std::ceil((bottom - box.Min.y) / step.y)), 0);
    const int high = std::min(static_cast<int>(std::floor((top - box.Min.y) / step.y)), Fine);
    if (low >= high) continue;
    Span below = Across(corners, box.Min.y + static_cast<float>(low) * step.y);
    for (int y = low; y < high; ++y) {
      const Span above = Across(corners, box.Min.y + static_cast<float>(y + 1) * step.y);
      const float from = std::max(below.From, above.From), to = std::min(below.To, above.To);
      below = above;
      if (from > to) continue;
      const int first = std::max(static_cast<int>(std::ceil((from - box.Min.x) / step.x)), 0);
      const int last = std::min(static_cast<int>(std::floor((to - box.Min.x) / step.x)), Fine);
      if (first >= last) continue;
      const int count = last - first;
      // Shifting a 64-bit word by 64 is undefined, so a full row has its own case. Squares 3 to 5
      // give 7 << 3, which is bits 3 to 5. Or-ing lets several cores cover a row between them.
      covered[y] |= (count == 64 ? ~uint64_t{0} : ((uint64_t{1} << count) - 1)) << first;
      isAnyCovered = true;
    }
  }
  if (!isAnyCovered) return std::nullopt;
  // A square of the grid is hidden when the cores between them cover every fine square of it.
  std::array<uint16_t, Steps> hidden{};
  for (int y = 0; y < Steps; ++y) {
    uint64_t all = ~uint64_t{0};
    for (int row = 0; row < FinePerStep; ++row) all &= covered[y * FinePerStep + row];
    for (int x = 0; x < Steps; ++x) {
      constexpr uint64_t Square = (uint64_t{1} << FinePerStep) - 1;
      // Four bits for each coarse square, in the rows and-ed together: square 2 needs bits 8 to 11
      // set in all four fine rows.
      if ((all >> (x * FinePerStep) & Square) == Square) hidden[y] |= uint16_t(1u << x);
    }
  }
  return ShownParts(hidden, under.Picture->Outline);
}

void CoverGrid::Clear() {
  _bits.clear();
  _words = _rows = 0;
  _changes.clear();
  _nextChange = 0;
  // With no changes kept, this makes HasChangedSince answer true for every earlier version.
  ++_version;
}

void CoverGrid::Changed(const Bounds& box) {
  // Enough for the clouds around one that lifts; after more changes than this everything counts as changed.
  constexpr size_t Kept = 64;
  if (_changes.size() < Kept) {
    _changes.push_back(box);
  } else {
    // The list is full, so the oldest box gives way and the list becomes a ring. Until then
    // `_nextChange` stays 0, which HasChangedSince relies on to find the latest change at the end.
    _changes[_nextChange] = box;
    _nextChange = (_nextChange + 1) % Kept;
  }
  ++_version;
}

bool CoverGrid::HasChangedSince(uint64_t version, const Bounds& box) const {
  if (version >= _version) return false;
  // Some of the changes since then are no longer kept, so the answer has to be yes.
  if (_version - version > _changes.size()) return true;
  // The latest change is the one before `_nextChange`.
  for (uint64_t back = 0; back < _version - version; ++back) {
    const size_t slot = (_nextChange + _changes.size() - 1 - back) % _changes.size();
    if (_changes[slot].Overlaps(box)) return true;
  }
  return false;
}

void CoverGrid::Reach(glm::ivec2 low, glm::ivec2 high) {
  if (_words > 0 && low.x >= _origin.x && low.y >= _origin.y && high.x <= _origin.x + 64 * _words &&
      high.y <= _origin.y + _rows)
    return;
  // Grown by a margin each way, so that a bank added a cloud at a time reallocates seldom.
  constexpr int Margin = 256;
  glm::ivec2 from = low - Margin, to = high + Margin;
  if (_words > 0) from = glm::min(from, _origin), to = glm::max(to, _origin + glm::ivec2(64 * _words, _rows));
  // Rounded up to whole words. A first call for squares (0,0) to (10,1) spans 522 by 513 with its
  // margins, which makes 9 words a row.
  const int words = (to.x - from.x + 63) / 64, rows = to.y - from.y;
  std::vector<uint64_t> bits(static_cast<size_t>(words) * rows);
  // The old origin may land in the middle of a word, so the bits are moved one at a time rather
  // than as words.
  const int shift = _origin.x - from.x;
  for (int y = 0; y < _rows && _words > 0; ++y) {
    for (int word = 0; word < _words; ++word) {
      const uint64_t value = _bits[y * _words + word];
      if (value == 0) continue;
      for (int bit = 0; bit < 64; ++bit) {
        if (!(value >> bit & 1)) continue;
        const int x = shift + word * 64 + bit;
        bits[(y + _origin.y - from.y) * words + x / 64] |= uint64_t{1} << (x % 64);
      }
    }
  }
  _bits = std::move(bits);
  _origin = from, _words = words, _rows = rows;
}

// The columns and the row are squares of the world, and must already lie within the grid: Add
// calls Reach first, and Uncover clips.
void CoverGrid::Fill(int row, int from, int to, bool isCovered) {
  uint64_t* words = &_bits[static_cast<size_t>(row - _origin.y) * _words];
  for (int x = from - _origin.x, end = to - _origin.x; x < end;) {
    const int bit = x % 64, count = std::min(64 - bit, end - x);
    const uint64_t mask = (count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << bit;
    if (isCovered)
      words[x / 64] |= mask;
    else
      words[x / 64] &= ~mask;
    x += count;
  }
}

void CoverGrid::Add(const PlacedPicture& picture) {
  if (!picture.Picture) return;
  const std::vector<Vec2> core = picture.Core();
  if (core.empty()) return;
  Bounds reach{core.front(), core.front()};
  for (const Vec2 corner : core) reach = reach.Union({corner, corner});
  Changed(reach);
  const float bottom = reach.Min.y, top = reach.Max.y;
  // Only rows wholly within the core count: from 0.1 to 0.6 the borders round to 1 and 4, so rows
  // 1 to 3 are left.
  const int low = static_cast<int>(std::ceil(bottom / Side)), high = static_cast<int>(std::floor(top / Side));
  if (low >= high) return;
  Span below = Across(core, static_cast<float>(low) * Side);
  for (int y = low; y < high; ++y) {
    const Span above = Across(core, static_cast<float>(y + 1) * Side);
    const float from = std::max(below.From, above.From), to = std::min(below.To, above.To);
    below = above;
    if (from > to) continue;
    const int first = static_cast<int>(std::ceil(from / Side)), last = static_cast<int>(std::floor(to / Side));
    if (first >= last) continue;
    // The origin may move here, which Fill allows for because it takes world squares.
    Reach({first, y}, {last, y + 1});
    Fill(y, first, last, true);
  }
}

void CoverGrid::Uncover(const Bounds& box) {
  // Every square that the box meets is uncovered, so what changes reaches past the box to the edges of its squares.
  Changed({Vec2(Square(box.Min)) * Side, Vec2(Square(box.Max) + 1) * Side});
  // Squares off the grid are uncovered already. On an empty grid the clipped range is empty too,
  // so no bits are touched.
  const glm::ivec2 low = glm::max(Square(box.Min), _origin);
  const glm::ivec2 high = glm::min(Square(box.Max) + 1, _origin + glm::ivec2(64 * _words, _rows));
  for (int y = low.y; y < high.y; ++y) {
    if (low.x < high.x) Fill(y, low.x, high.x, false);
  }
}

bool CoverGrid::Covers(const Bounds& box) const {
  if (_words == 0) return false;
  const glm::ivec2 low = Square(box.Min) - _origin;
  // A box that ends exactly on a border does not need the square beyond it. Squares off the grid
  // count as uncovered, so a box that reaches past it fails.
  const glm::ivec2 high = glm::ivec2(glm::ceil(box.Max / Side)) - _origin;
  if (low.x < 0 || low.y < 0 || high.x > 64 * _words || high.y > _rows || low.x >= high.x || low.y >= high.y)
    return false;
  for (int y = low.y; y < high.y; ++y) {
    const uint64_t* words = &_bits[static_cast<size_t>(y) * _words];
    for (int x = low.x; x < high.x;) {
      const int bit = x % 64, count = std::min(64 - bit, high.x - x);
      const uint64_t mask = (count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << bit;
      if ((words[x / 64] & mask) != mask) return false;
      x += count;
    }
  }
  return true;
}

std::optional<ConvexParts> UncoveredParts(const Sprite& picture, const Affine& place, const CoverGrid& cover) {
  const Bounds box = place.Apply(Bounds{Vec2(0), Vec2(1)});
  if (!cover.CoversAny(box)) return std::nullopt;
  std::array<uint16_t, Steps> hidden{};
  std::array<Vec2, Steps + 1> below, above;
  const auto corner = [&](int x, int y) { return place.Apply(Vec2(x, y) / static_cast<float>(Steps)); };
  for (int x = 0; x <= Steps; ++x) below[x] = corner(x, 0);
  for (int y = 0; y < Steps; ++y) {
    for (int x = 0; x <= Steps; ++x) above[x] = corner(x, y + 1);
    for (int x = 0; x < Steps; ++x) {
      // The placement may turn the square, so its upright box is tested. That box can only be
      // larger, which errs towards showing the square.
      const Vec2 low = glm::min(glm::min(below[x], below[x + 1]), glm::min(above[x], above[x + 1]));
      const Vec2 high = glm::max(glm::max(below[x], below[x + 1]), glm::max(above[x], above[x + 1]));
      if (cover.Covers({low, high})) hidden[y] |= uint16_t(1u << x);
    }
    // The top corners of this row are the bottom ones of the next, so each corner is placed once.
    below = above;
  }
  return ShownParts(hidden, picture.Outline);
}

void ScreenCover::Clear(Vec2 screenSize) {
  const int columns = std::max(static_cast<int>(std::ceil(screenSize.x / Side)), 0);
  const int rows = std::max(static_cast<int>(std::ceil(screenSize.y / Side)), 0);
  _area = {Vec2(0), screenSize};
  // Starting at 61439 or less, 4096 more cores reach at most 65535, the largest uint16_t.
  // Otherwise the numbers restart at 1, and every square has to be set to 0, or stale numbers
  // would count as covered.
  if (columns != _columns || rows != _rows || _nextCore > UINT16_MAX - CoresAFrame) {
    _columns = columns, _rows = rows;
    _cores.assign(static_cast<size_t>(columns) * rows, 0);
    _nextCore = 1;
  }
  // Every number given out so far now lies below this, which uncovers the whole screen without
  // touching a square.
  _firstCore = _nextCore;
  _tiles.assign(static_cast<size_t>((rows + TileSquares - 1) / TileSquares), 0);
  _extent = {};
  _from.resize(static_cast<size_t>(rows) + 1);
  _to.resize(static_cast<size_t>(rows) + 1);
}

void ScreenCover::Add(std::span<const Vec2> convex, const Bounds& within) {
  if (convex.size() < 3 || _columns == 0 || _nextCore - _firstCore >= CoresAFrame) return;
  Bounds reach{convex.front(), convex.front()};
  for (const Vec2 corner : convex) reach = reach.Union({corner, corner});
  reach = reach.Intersection(within);
  // A hair inside, so that a square that only meets the polygon's edge is not taken for covered.
  constexpr float Hair = 1e-3f, InSquares = 1 / Side;
  const int low = std::max(Ceil((reach.Min.y + Hair) * InSquares), 0);
  const int high = std::min(Floor((reach.Max.y - Hair) * InSquares), _rows);
  if (low >= high) return;
  // Where each border from `low` to `high` crosses the polygon, found edge by edge.
  std::fill(_from.begin() + low, _from.begin() + high + 1, std::numeric_limits<float>::max());
  std::fill(_to.begin() + low, _to.begin() + high + 1, std::numeric_limits<float>::lowest());
  for (size_t i = 0; i < convex.size(); ++i) {
    Vec2 a = convex[i], b = convex[i + 1 == convex.size() ? 0 : i + 1];
    if (a.y > b.y) std::swap(a, b);
    const int first = std::max(Ceil(a.y * InSquares), low), last = std::min(Floor(b.y * InSquares), high);
    if (first > last) continue;
    // A level side gets here only when it lies on a border, and has no slope to divide by.
    if (b.y == a.y) {
      _from[first] = std::min({_from[first], a.x, b.x});
      _to[first] = std::max({_to[first], a.x, b.x});
      continue;
    }
    const float slope = (b.x - a.x) / (b.y - a.y);
    for (int k = first; k <= last; ++k) {
      const float x = a.x + slope * (static_cast<float>(k) * Side - a.y);
      _from[k] = std::min(_from[k], x);
      _to[k] = std::max(_to[k], x);
    }
  }
  const uint16_t core = _nextCore++;
  // One word holds 64 tiles of 8 squares, so squares from column 512 on are never marked.
  const int columns = std::min(_columns, 64 * TileSquares);
  for (int y = low; y < high; ++y) {
    const float from = std::max(std::max(_from[y], _from[y + 1]), within.Min.x) + Hair;
    const float to = std::min(std::min(_to[y], _to[y + 1]), within.Max.x) - Hair;
    if (from > to) continue;
    const int first = std::max(Ceil(from * InSquares), 0), last = std::min(Floor(to * InSquares), columns);
    if (first >= last) continue;
    // A later core may overwrite an earlier one's number, and the squares stay covered. Covers can
    // rely on four equal corners because a core is convex: whatever lies between holds its number
    // or a later one.
    std::fill_n(_cores.begin() + static_cast<ptrdiff_t>(y) * _columns + first, last - first, core);
    const int firstTile = first / TileSquares, lastTile = (last - 1) / TileSquares;
    // Shifting 2 rather than 1 counts the last tile in. Squares 10 to 29 lie in tiles 1 to 3,
    // giving 7 << 1.
    _tiles[y / TileSquares] |= (lastTile - firstTile == 63 ? ~uint64_t{0} : (uint64_t{2} << (lastTile - firstTile)) - 1)
                               << firstTile;
    const Bounds row{Vec2(first, y) * Side, Vec2(last, y + 1) * Side};
    _extent = _extent.IsEmpty() ? row : _extent.Union(row);
  }
}

bool ScreenCover::CoversAll(int left, int bottom, int right, int top) const {
  for (int y = bottom; y <= top; ++y) {
    const uint16_t* row = &_cores[static_cast<size_t>(y) * _columns];
    for (int x = left; x <= right; ++x) {
      if (row[x] < _firstCore) return false;
    }
  }
  return true;
}

bool ScreenCover::MayCoverAny(const Bounds& box) const {
  if (IsEmpty() || !box.Overlaps(_extent)) return false;
  // The extent has no negative coordinates, so after clipping the casts below round down.
  const Bounds within = box.Intersection(_extent);
  constexpr float TileSide = Side * TileSquares;
  const int left = static_cast<int>(within.Min.x * (1 / TileSide)),
            bottom = static_cast<int>(within.Min.y * (1 / TileSide));
  const int right = std::min(static_cast<int>(within.Max.x * (1 / TileSide)), 63);
  const int top = static_cast<int>(within.Max.y * (1 / TileSide));
  if (left > right) return false;
  const uint64_t mask = (right - left >= 63 ? ~uint64_t{0} : (uint64_t{2} << (right - left)) - 1) << left;
  for (int y = bottom; y <= std::min(top, static_cast<int>(_tiles.size()) - 1); ++y) {
    if (_tiles[y] & mask) return true;
  }
  return false;
}

bool CoverGrid::CoversAny(const Bounds& box) const {
  if (_words == 0) return false;
  // Squares off the grid hold no cover, so unlike Covers this clips the box and looks at what
  // remains.
  const glm::ivec2 low = glm::max(Square(box.Min) - _origin, 0);
  const glm::ivec2 high = glm::min(glm::ivec2(glm::ceil(box.Max / Side)) - _origin, glm::ivec2(64 * _words, _rows));
  for (int y = low.y; y < high.y; ++y) {
    const uint64_t* words = &_bits[static_cast<size_t>(y) * _words];
    for (int x = low.x; x < high.x;) {
      const int bit = x % 64, count = std::min(64 - bit, high.x - x);
      const uint64_t mask = (count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1) << bit;
      if ((words[x / 64] & mask) != 0) return true;
      x += count;
    }
  }
  return false;
}

}  // namespace Hearth::Engine
