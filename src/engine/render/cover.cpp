#include "engine/render/cover.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace Hearth::Engine {
namespace {

constexpr int Steps = 16;
// As many covering pictures as a mask has bits; a picture under more is cut by the nearest of them.
constexpr size_t MostOver = 64;

using Polygon = std::vector<Vec2>;

// Where a point's dot product with `Normal` is at most `Limit`.
struct HalfPlane {
  Vec2 Normal;
  float Limit;

  bool Holds(Vec2 point) const { return glm::dot(point, Normal) <= Limit; }
};

// The half-planes of a convex polygon in either turning, whose intersection it is.
std::vector<HalfPlane> SidesOf(const Polygon& polygon) {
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
    if (normal == Vec2(0)) continue;
    sides.push_back({normal, glm::dot(a, normal)});
  }
  return sides;
}

Polygon Cut(const Polygon& polygon, const HalfPlane& side) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float fromOver = glm::dot(from, side.Normal) - side.Limit, toOver = glm::dot(to, side.Normal) - side.Limit;
    if (fromOver <= 0) kept.push_back(from);
    if ((fromOver <= 0) != (toOver <= 0)) kept.push_back(glm::mix(from, to, fromOver / (fromOver - toOver)));
  }
  return kept;
}

}  // namespace

std::optional<ConvexParts> UncoveredParts(const PlacedPicture& under, std::span<const PlacedPicture> over) {
  const Bounds box = under.Box();
  // The cores that reach the box, in the world, nearest first.
  std::vector<const PlacedPicture*> near;
  for (const PlacedPicture& picture : over) {
    if (!picture.Picture->Core.empty() && picture.Box().Overlaps(box)) near.push_back(&picture);
  }
  if (near.empty()) return std::nullopt;
  if (near.size() > MostOver) {
    std::ranges::partial_sort(near, near.begin() + MostOver, {}, [&](const PlacedPicture* picture) {
      return glm::distance(picture->Position, under.Position);
    });
    near.resize(MostOver);
  }
  // Which cores hold each point of the grid; a core is tried only at the points within its box.
  std::array<std::array<uint64_t, Steps + 1>, Steps + 1> holders{};
  const Vec2 step = box.Size() / static_cast<float>(Steps);
  for (size_t core = 0; core < near.size(); ++core) {
    const Bounds other = near[core]->Box();
    Polygon corners;
    Bounds reach{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner : near[core]->Picture->Core) {
      corners.push_back(other.Min + corner * other.Size());
      reach = reach.Union({corners.back(), corners.back()});
    }
    const std::vector<HalfPlane> sides = SidesOf(corners);
    const glm::ivec2 low = glm::max(glm::ivec2(glm::ceil((reach.Min - box.Min) / step)), 0);
    const glm::ivec2 high = glm::min(glm::ivec2(glm::floor((reach.Max - box.Min) / step)), Steps);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 point = box.Min + Vec2(x, y) * step;
        if (std::ranges::all_of(sides, [&](const HalfPlane& side) { return side.Holds(point); })) {
          holders[y][x] |= uint64_t{1} << core;
        }
      }
    }
  }
  // A square is hidden when one core holds all its corners, since a core is convex.
  const auto isHidden = [&](int x, int y) {
    return (holders[y][x] & holders[y][x + 1] & holders[y + 1][x] & holders[y + 1][x + 1]) != 0;
  };

  // The shown squares, as runs along each row, and runs that rows repeat as one box.
  struct Run {
    int From, To, Bottom, Top;
  };
  std::vector<Run> runs, open;
  bool isAnyHidden = false;
  for (int y = 0; y < Steps; ++y) {
    std::vector<Run> row;
    for (int x = 0; x < Steps;) {
      if (isHidden(x, y)) {
        isAnyHidden = true;
        ++x;
        continue;
      }
      const int from = x;
      while (x < Steps && !isHidden(x, y)) ++x;
      row.push_back({from, x, y, y + 1});
    }
    for (Run& run : row) {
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
  if (!isAnyHidden) return std::nullopt;

  const std::vector<Vec2>& outline = under.Picture->Outline;
  const std::vector<HalfPlane> edges =
      outline.empty() ? std::vector<HalfPlane>{} : SidesOf(Polygon(outline.begin(), outline.end()));
  ConvexParts parts;
  for (const Run& run : runs) {
    const Vec2 low = Vec2(run.From, run.Bottom) / static_cast<float>(Steps);
    const Vec2 high = Vec2(run.To, run.Top) / static_cast<float>(Steps);
    Polygon part = {low, {high.x, low.y}, high, {low.x, high.y}};
    for (const HalfPlane& edge : edges) part = Cut(part, edge);
    if (part.size() >= 3) parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace Hearth::Engine
