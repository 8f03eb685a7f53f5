// Sizes and places the active rects of a canvas. Widths are settled before heights, because text wraps.
#pragma once

#include <vector>

#include "engine/ui/rect.h"

namespace Hearth::Engine {

// Keeps no state of its own: the results are written into the rects' private fields. The `axis`
// arguments are 0 for x and 1 for y, and index the vectors directly.
class LayoutPass {
 public:
  static void Run(Rect& root);

 private:
  using Rects = std::vector<Rect*>;

  static Rects ArrangedChildren(const Rect& rect);
  static bool Fills(const Rect& rect, int axis);
  static float NaturalWidth(const Rect& rect);
  static float NaturalHeight(const Rect& rect, float width);
  // The final size within the room offered, whereas the natural sizes know nothing of that room.
  static Vec2 SizeIn(const Rect& rect, Vec2 room);
  static std::vector<float> ChildWidths(const Rect& rect, const Rects& children, float room);
  static void ShareRest(std::vector<float>& lengths, const Rects& children, int axis, float room, float gap);
  static Vec2 GridCell(const Rects& children);

  // Settles the size and everything below it, but not the rect's own origin, which the placing
  // methods set beforehand.
  static void Resize(Rect& rect, Vec2 size);
  static void PlaceAnchored(const Node& parent, const Bounds& area, bool isArranging);
  static void PlaceInSlot(Rect& rect, Vec2 topLeft, Vec2 size);
  static void ArrangeLine(const Rect& rect, const Rects& children, const Bounds& area);
  static void ArrangeGrid(const Rect& rect, const Rects& children, const Bounds& area);
};

}  // namespace Hearth::Engine
