#include "ink_outline.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace Hearth::Pack {
namespace {

using Engine::Vec2;
using Point = glm::dvec2;

double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

// Where the lines through `a` along `along` and through `b` along `other` meet; nothing where they are parallel.
std::optional<Point> Meet(Point a, Point along, Point b, Point other) {
  const double turn = Cross(along, other);
  if (std::abs(turn) < 1e-12) return std::nullopt;
  return a + along * (Cross(b - a, other) / turn);
}

bool IsWithin(Point point, Vec2 size) {
  constexpr double Slack = 1e-6;
  return point.x >= -Slack && point.y >= -Slack && point.x <= size.x + Slack && point.y <= size.y + Slack;
}

// The corners of `polygon` moved out so that each edge off the box lies `margin` farther out, and then written to a
// tenth of a pixel, as long as the polygon stays convex, within the box and around `hull`.
std::optional<Polygon> Rounded(const Polygon& polygon, const Polygon& hull, Vec2 size, double margin) {
  const size_t count = polygon.size();
  const auto isOnBox = [&](Point a, Point b) {
    constexpr double Slack = 1e-6;
    const auto same = [&](double p, double q, double line) {
      return std::abs(p - line) < Slack && std::abs(q - line) < Slack;
    };
    return same(a.x, b.x, 0) || same(a.y, b.y, 0) || same(a.x, b.x, size.x) || same(a.y, b.y, size.y);
  };
  // Each edge as a point on its line, moved out, and its direction.
  std::vector<std::pair<Point, Point>> lines;
  for (size_t i = 0; i < count; ++i) {
    const Point a = polygon[i], b = polygon[(i + 1) % count], along = b - a;
    const Point out = Point(along.y, -along.x) / glm::length(along);
    lines.emplace_back(a + out * (isOnBox(a, b) ? 0 : margin), along);
  }
  Polygon rounded;
  for (size_t i = 0; i < count; ++i) {
    const auto& [from, along] = lines[(i + count - 1) % count];
    const auto corner = Meet(from, along, lines[i].first, lines[i].second);
    if (!corner) return std::nullopt;
    const Point inside = glm::clamp(*corner, Point(0), Point(size));
    rounded.emplace_back(std::round(inside.x * 10) / 10, std::round(inside.y * 10) / 10);
  }
  for (size_t i = 0; i < count; ++i) {
    const Point a = rounded[i], b = rounded[(i + 1) % count], c = rounded[(i + 2) % count];
    if (Cross(b - a, c - b) <= 0) return std::nullopt;
    const double length = glm::length(b - a);
    for (const Vec2 point : hull) {
      if (Cross(b - a, Point(point) - a) / length < -1e-4) return std::nullopt;
    }
  }
  return rounded;
}

// Without corners that repeat the one before or lie on the line through their neighbours, as cuts leave them.
Polygon Tidied(Polygon polygon) {
  for (size_t i = 0; polygon.size() >= 3 && i < polygon.size();) {
    const size_t count = polygon.size();
    const Point before = polygon[(i + count - 1) % count], at = polygon[i], after = polygon[(i + 1) % count];
    if (glm::length(at - before) < 1e-6 || std::abs(Cross(at - before, after - at)) < 1e-9) {
      polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  return polygon;
}

// A row of the squares of two by two pixels, on the page's even grid, that the half-size page's texels are made of,
// from the first square with ink to the last, in pixels from the picture's top left. A square can reach a pixel out
// of an odd picture's box.
struct InkRow {
  int Left, Top, Right, Bottom;
};

std::vector<InkRow> InkRows(const Engine::Bitmap& page, int left, int top, int width, int height) {
  std::vector<InkRow> rows;
  for (int y = -((top % 2 + 2) % 2); y < height; y += 2) {
    int first = width, last = -1;
    for (int row = std::max(y, 0); row < std::min(y + 2, height); ++row) {
      for (int x = 0; x < width; ++x) {
        if (page.At(left + x, top + row).A < InkAlpha) continue;
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    if (last >= 0) rows.push_back({first - (left + first) % 2, y, last + 2 - (left + last) % 2, y + 2});
  }
  return rows;
}

}  // namespace

Polygon Cut(const Polygon& polygon, Vec2 normal, float limit) {
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
    const float fromOver = glm::dot(from, normal) - limit, toOver = glm::dot(to, normal) - limit;
    if (fromOver <= 0) kept.push_back(from);
    if ((fromOver <= 0) != (toOver <= 0)) kept.push_back(glm::mix(from, to, fromOver / (fromOver - toOver)));
  }
  return kept;
}

float AreaOf(const Polygon& polygon) {
  float doubled = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    doubled += a.x * b.y - a.y * b.x;
  }
  return std::abs(doubled) / 2;
}

Polygon ReachHull(const Engine::Bitmap& page, int left, int top, int width, int height) {
  // The hull of the squares grown by the reach is that of the grown corners of each row's.
  std::vector<Point> points;
  for (const InkRow& row : InkRows(page, left, top, width, height)) {
    for (const double x : {row.Left - InkReach, row.Right + InkReach}) {
      points.emplace_back(x, row.Top - InkReach);
      points.emplace_back(x, row.Bottom + InkReach);
    }
  }
  if (points.empty()) return {};
  std::ranges::sort(points, [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // The lower chain and then the upper, each keeping only corners where it turns from +x to +y.
  std::vector<Point> chain(2 * points.size());
  size_t size = 0;
  const auto add = [&](Point point, size_t least) {
    while (size >= least && Cross(chain[size - 1] - chain[size - 2], point - chain[size - 1]) <= 0) --size;
    chain[size++] = point;
  };
  for (const Point point : points) add(point, 2);
  const size_t lower = size + 1;
  for (size_t i = points.size() - 1; i-- > 0;) add(points[i], lower);
  Polygon hull(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(size - 1));
  hull = Cut(hull, {-1, 0}, 0);
  hull = Cut(hull, {0, -1}, 0);
  hull = Cut(hull, {1, 0}, static_cast<float>(width));
  return Tidied(Cut(hull, {0, 1}, static_cast<float>(height)));
}

Polygon Simplified(Polygon hull, size_t most, Vec2 size) {
  most = std::max<size_t>(most, 3);
  while (hull.size() > most) {
    // Dropping the edge from corner i to the next extends the edges on either side of it until they meet.
    const size_t count = hull.size();
    double leastAdded = std::numeric_limits<double>::max();
    size_t dropped = count;
    Point meeting{};
    for (size_t i = 0; i < count; ++i) {
      const Point before = hull[(i + count - 1) % count], from = hull[i], to = hull[(i + 1) % count],
                  after = hull[(i + 2) % count];
      const Point along = from - before, other = after - to;
      if (Cross(along, other) <= 0) continue;
      const auto corner = Meet(from, along, to, other);
      if (!corner || !IsWithin(*corner, size)) continue;
      const double added = std::abs(Cross(*corner - from, to - from)) / 2;
      if (added < leastAdded) leastAdded = added, dropped = i, meeting = *corner;
    }
    if (dropped == count) break;
    hull[dropped] = meeting;
    hull.erase(hull.begin() + static_cast<std::ptrdiff_t>((dropped + 1) % count));
  }
  return hull;
}

namespace {

// The picture's box cut along the axes and the diagonals, each the reach from the squares with ink, with its corners on
// halves of a pixel: never tighter than the hull, but for a round picture it can be tighter than the hull with as few
// corners.
Polygon Octagon(const Engine::Bitmap& page, int left, int top, int width, int height) {
  // Of x, y, x + y and x - y, the least and the most over the corners of the squares that have ink.
  std::array<float, 4> least, most;
  least.fill(std::numeric_limits<float>::max());
  most.fill(std::numeric_limits<float>::lowest());
  for (const InkRow& row : InkRows(page, left, top, width, height)) {
    for (const Vec2 corner :
         {Vec2(row.Left, row.Top), Vec2(row.Right, row.Top), Vec2(row.Left, row.Bottom), Vec2(row.Right, row.Bottom)}) {
      const std::array<float, 4> along = {corner.x, corner.y, corner.x + corner.y, corner.x - corner.y};
      for (size_t i = 0; i < along.size(); ++i) {
        least[i] = std::min(least[i], along[i]);
        most[i] = std::max(most[i], along[i]);
      }
    }
  }
  const Vec2 directions[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
  Polygon octagon = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  for (size_t i = 0; i < std::size(directions); ++i) {
    // Along a diagonal, a step of the reach on each axis moves x + y or x - y twice as far.
    const float reach = i < 2 ? InkReach : 2 * InkReach;
    octagon = Cut(octagon, directions[i], most[i] + reach);
    octagon = Cut(octagon, -directions[i], reach - least[i]);
  }
  return Tidied(std::move(octagon));
}

}  // namespace

std::string InkOutline(const Engine::Bitmap& page, int left, int top, int width, int height) {
  // The most corners an outline has; each costs every frame that draws the picture.
  constexpr size_t MostCorners = 8;
  // Fewer corners are taken while the outline grows by less than this share of the box over the tightest one.
  constexpr float CornerWorth = 0.02f;
  // Where an outline would spare less than this of the box, the picture is drawn as its box.
  constexpr float CutsLessThan = 0.1f;
  const Vec2 size(width, height);
  const Polygon hull = ReachHull(page, left, top, width, height);
  if (hull.size() < 3) return {};
  const float box = static_cast<float>(width) * static_cast<float>(height);
  const float largest = (1 - CutsLessThan) * box;
  Polygon outline = Simplified(hull, MostCorners, size);
  const float roomiest = std::min(AreaOf(outline) + CornerWorth * box, largest);
  while (outline.size() >= 4) {
    Polygon fewer = Simplified(outline, outline.size() - 1, size);
    if (fewer.size() == outline.size() || AreaOf(fewer) > roomiest) break;
    outline = std::move(fewer);
  }
  std::optional<Polygon> written;
  for (const double margin : {0.1, 0.2, 0.4}) {
    if (AreaOf(outline) > largest || (written = Rounded(outline, hull, size, margin))) break;
  }
  // The octagon where it costs less, counting each corner as that share of the box.
  const auto costOf = [&](const Polygon& polygon) {
    return AreaOf(polygon) + CornerWorth * box * static_cast<float>(polygon.size());
  };
  if (Polygon octagon = Octagon(page, left, top, width, height);
      octagon.size() >= 3 && AreaOf(octagon) <= largest && (!written || costOf(octagon) < costOf(*written))) {
    written = std::move(octagon);
  }
  if (!written) return {};
  std::string text;
  for (const Vec2 corner : *written)
    text += fmt::format("{}{:.1f} {:.1f}", text.empty() ? "" : " ", corner.x, corner.y);
  return text;
}

}  // namespace Hearth::Pack
