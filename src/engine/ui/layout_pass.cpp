/*
 * Measures rects from their children up, then settles sizes and places from the root down. Run
 * sizes the root; Resize stores a rect's size, arranges its line or grid and places its anchored
 * children, and those are resized in turn. The natural sizes are worked out without changing a
 * rect, so a child may be measured several times before it is placed. The y axis points up: a top
 * edge has the larger y.
 */
#include "engine/ui/layout_pass.h"

#include <algorithm>
#include <numeric>

#include "engine/ui/graphic.h"

namespace Hearth::Engine {
namespace {

constexpr int X = 0, Y = 1;

// Three lengths of 10 with gaps of 5 span 3 * 15 - 5 = 40. None at all span 0, not minus one gap.
float Span(size_t count, float length, float gap) { return count ? count * (length + gap) - gap : 0; }

float Total(const std::vector<float>& lengths, float gap) {
  return std::accumulate(lengths.begin(), lengths.end(), Span(lengths.size(), 0, gap));
}

float Longest(const std::vector<float>& lengths) { return lengths.empty() ? 0 : std::ranges::max(lengths); }

// Rows round up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows. Fewer children than columns
// make a narrower grid. Columns is a divisor and must not be 0.
Vec2 GridSize(const Placement& grid, size_t count, Vec2 cell) {
  const size_t columns = grid.Columns;
  return {Span(std::min(count, columns), cell.x, grid.Gap.x),
          Span((count + columns - 1) / columns, cell.y, grid.Gap.y)};
}

// The minimum is applied last, so it wins over a smaller maximum.
float Limit(const Placement& placement, int axis, float length) {
  return std::max(std::min(length, placement.MaxSize[axis]), placement.MinSize[axis]);
}

// Of a box of that size, gathered in `area`.
Vec2 TopLeft(const Bounds& area, Vec2 size, Vec2 gravity) { return area.At(gravity) + size * (Vec2(0, 1) - gravity); }

Vec2 PivotOf(const Placement& placement) { return placement.Pivot.value_or(Vec2(0.5f)); }

}  // namespace

// The root is offered no room, so an axis of it that fills comes out as 0.
void LayoutPass::Run(Rect& root) { Resize(root, SizeIn(root, Vec2(0))); }

LayoutPass::Rects LayoutPass::ArrangedChildren(const Rect& rect) {
  Rects children;
  if (rect._placement.Layout == Arrangement::None) return children;
  for (Node* node : rect.GetNode().Children()) {
    Rect* child = node->IsActiveSelf() ? node->Get<Rect>() : nullptr;
    if (child && !child->_placement.Floats) children.push_back(child);
  }
  return children;
}

// A Fit rect with neither an arrangement nor a graphic of natural size has nothing to fit, so it
// fills as well.
bool LayoutPass::Fills(const Rect& rect, int axis) {
  const Placement& placement = rect._placement;
  if (placement.Mode[axis] != Sizing::Fit) return placement.Mode[axis] == Sizing::Fill;
  if (placement.Layout != Arrangement::None) return false;
  const auto* graphic = rect.GetNode().Get<Graphic>();
  return !graphic || !graphic->HasNaturalSize();
}

float LayoutPass::NaturalWidth(const Rect& rect) {
  const Placement& placement = rect._placement;
  if (placement.Mode[X] == Sizing::Fixed) return placement.FixedSize.x;
  if (placement.Layout == Arrangement::None) {
    auto* graphic = rect.GetNode().Get<Graphic>();
    return Limit(placement, X, graphic ? graphic->NaturalWidth() : 0);
  }
  const Rects children = ArrangedChildren(rect);
  std::vector<float> widths;
  for (const Rect* child : children) widths.push_back(NaturalWidth(*child));
  float width = Longest(widths);
  if (placement.Layout == Arrangement::Row) width = Total(widths, placement.Gap.x);
  if (placement.Layout == Arrangement::Grid) width = GridSize(placement, children.size(), Vec2(width)).x;
  return Limit(placement, X, width + placement.Padding.Total().x);
}

float LayoutPass::NaturalHeight(const Rect& rect, float width) {
  const Placement& placement = rect._placement;
  if (placement.Mode[Y] == Sizing::Fixed) return placement.FixedSize.y;
  if (placement.Layout == Arrangement::None) {
    auto* graphic = rect.GetNode().Get<Graphic>();
    return Limit(placement, Y, graphic ? graphic->NaturalHeight(width) : 0);
  }
  const Rects children = ArrangedChildren(rect);
  // Wrapped text is as tall as its width makes it, so the children's widths within the padding are
  // settled first.
  const auto widths = ChildWidths(rect, children, width - placement.Padding.Total().x);
  std::vector<float> heights;
  for (size_t i = 0; i < children.size(); ++i) heights.push_back(NaturalHeight(*children[i], widths[i]));
  float height = Longest(heights);
  if (placement.Layout == Arrangement::Column) height = Total(heights, placement.Gap.y);
  if (placement.Layout == Arrangement::Grid) height = GridSize(placement, children.size(), Vec2(height)).y;
  return Limit(placement, Y, height + placement.Padding.Total().y);
}

// A filling axis takes the room as it is, without the limits. Room that margins have made negative
// ends as 0.
Vec2 LayoutPass::SizeIn(const Rect& rect, Vec2 room) {
  const float width = Fills(rect, X) ? room.x : NaturalWidth(rect);
  return glm::max(Vec2(width, Fills(rect, Y) ? room.y : NaturalHeight(rect, width)), 0.0f);
}

std::vector<float> LayoutPass::ChildWidths(const Rect& rect, const Rects& children, float room) {
  const Arrangement layout = rect._placement.Layout;
  std::vector<float> widths;
  for (const Rect* child : children) {
    widths.push_back(layout == Arrangement::Column && Fills(*child, X) ? room : NaturalWidth(*child));
  }
  if (layout == Arrangement::Row) ShareRest(widths, children, X, room, rect._placement.Gap.x);
  return widths;
}

void LayoutPass::ShareRest(std::vector<float>& lengths, const Rects& children, int axis, float room, float gap) {
  std::vector<size_t> fillers;
  for (size_t i = 0; i < children.size(); ++i) {
    if (Fills(*children[i], axis)) fillers.push_back(i);
  }
  // Zeroed, so that Total counts the other children and the gaps. In a room of 100 with gaps of
  // 10, a child of 30 and two fillers take 50, which leaves 25 for each filler. In an overfull
  // line they get 0.
  for (const size_t i : fillers) lengths[i] = 0;
  const float rest = std::max(room - Total(lengths, gap), 0.0f);
  for (const size_t i : fillers) lengths[i] = rest / fillers.size();
}

Vec2 LayoutPass::GridCell(const Rects& children) {
  Vec2 cell(0);
  for (const Rect* child : children) {
    const float width = NaturalWidth(*child);
    cell = glm::max(cell, Vec2(width, NaturalHeight(*child, width)));
  }
  return cell;
}

void LayoutPass::Resize(Rect& rect, Vec2 size) {
  const Placement& placement = rect._placement;
  rect._size = size;
  // A rect's own space has its origin at the pivot: 100 by 40 with a centred pivot runs from (-50,
  // -20) to (50, 20).
  const Vec2 corner = -size * PivotOf(placement);
  const Bounds box{corner, corner + size};
  if (const Rects children = ArrangedChildren(rect); !children.empty()) {
    (placement.Layout == Arrangement::Grid ? ArrangeGrid : ArrangeLine)(rect, children, placement.Padding.Shrink(box));
  }
  PlaceAnchored(rect.GetNode(), box, placement.Layout != Arrangement::None);
}

void LayoutPass::PlaceAnchored(const Node& parent, const Bounds& area, bool isArranging) {
  for (Node* node : parent.Children()) {
    if (!node->IsActiveSelf()) continue;
    Rect* child = node->Get<Rect>();
    if (!child) {
      // A node without a Rect hands the area on. Its children are not in the line or grid, which
      // takes direct children alone, so they are anchored here.
      PlaceAnchored(*node, area, false);
    } else if (const Placement& placement = child->_placement; !isArranging || placement.Floats) {
      const Bounds room = placement.Margin.Shrink(area);
      const Vec2 size = SizeIn(*child, room.Size());
      Vec2 origin = room.At(placement.Anchor);
      for (const int axis : {X, Y}) {
        // Without a given pivot the box is shifted into the room: at anchor 1 in a room from 0 to
        // 200, a size of 50 gets its origin at 200 - 25 = 175 and ends at 200. A filling axis is
        // shifted too, and so covers the room whatever its anchor. Otherwise the pivot itself sits
        // on the anchor.
        const bool sitsInside = !placement.Pivot || Fills(*child, axis);
        if (sitsInside) origin[axis] += (PivotOf(placement)[axis] - placement.Anchor[axis]) * size[axis];
      }
      child->MoveOrigin(origin);
      Resize(*child, size);
    }
  }
}

void LayoutPass::PlaceInSlot(Rect& rect, Vec2 topLeft, Vec2 size) {
  // From the top left corner to the pivot: (30, 60) with a size of 40 by 20 and a centred pivot
  // gives (50, 50).
  const Vec2 origin = topLeft + size * (PivotOf(rect._placement) - Vec2(0, 1));
  rect._origin = origin;
  rect.SetOffset(rect._nudge);
  Resize(rect, size);
}

void LayoutPass::ArrangeLine(const Rect& rect, const Rects& children, const Bounds& area) {
  const Placement& line = rect._placement;
  const bool isRow = line.Layout == Arrangement::Row;
  const Vec2 room = area.Size();
  const auto widths = ChildWidths(rect, children, room.x);
  std::vector<float> heights;
  for (size_t i = 0; i < children.size(); ++i) {
    heights.push_back(isRow && Fills(*children[i], Y) ? room.y : NaturalHeight(*children[i], widths[i]));
  }
  if (!isRow) ShareRest(heights, children, Y, room.y, line.Gap.y);

  const int along = isRow ? X : Y;
  float cursor = TopLeft(area, Vec2(Total(isRow ? widths : heights, line.Gap[along])), line.Gravity)[along];
  for (size_t i = 0; i < children.size(); ++i) {
    const Vec2 size(widths[i], heights[i]);
    Vec2 topLeft = TopLeft(area, size, line.Gravity);
    topLeft[along] = cursor;
    PlaceInSlot(*children[i], topLeft, size);
    // A row advances to the right and a column downwards: below a child of height 30 with its top
    // at 100, a gap of 5 puts the next top at 65.
    cursor += (size[along] + line.Gap[along]) * (isRow ? 1 : -1);
  }
}

void LayoutPass::ArrangeGrid(const Rect& rect, const Rects& children, const Bounds& area) {
  const Placement& grid = rect._placement;
  const Vec2 cell = GridCell(children);
  const Vec2 first = TopLeft(area, GridSize(grid, children.size(), cell), grid.Gravity);
  for (int i = 0; i < std::ssize(children); ++i) {
    // With 3 columns, child 4 goes to column 1 of row 1, one cell and gap to the right and one
    // down.
    const Vec2 slot = first + (cell + grid.Gap) * Vec2(i % grid.Columns, -(i / grid.Columns));
    const Vec2 size = SizeIn(*children[i], cell);
    // A child smaller than its cell is centred in it: 60 in a cell of 100 starts 20 in.
    PlaceInSlot(*children[i], slot + (cell - size) * Vec2(0.5f, -0.5f), size);
  }
}

}  // namespace Hearth::Engine
