/*
 * Turns attributes into a Placement and keeps the canvas's layout in step with later changes.
 * Changes made through EditPlacement and SetLength only mark the layout as stale. Questions about
 * bounds or the screen have the canvas update it first. A node's local position is _origin plus an
 * offset, so layout can move the origin without disturbing an offset set elsewhere.
 */
#include "engine/ui/rect.h"

#include "engine/scene/attributes.h"
#include "engine/ui/canvas.h"

namespace Hearth::Engine {
namespace {

// One number for all sides, two for horizontal and vertical, or left, top, right and bottom.
void ReadInsets(const Attributes& read, Insets& insets, std::string_view name) {
  std::vector<float> sides;
  if (!read(sides, name)) return;
  const size_t count = sides.size();
  if (count != 1 && count != 2 && count != 4) read.Refuse(name, "needs one, two or four numbers");
  // The remainder repeats a short list: 8 and 4 give left 8, top 4, right 8 and bottom 4, while a
  // single number has index 0 for all sides.
  insets = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

// A side such as "top-left", or two fractions.
bool ReadFraction(const Attributes& read, Vec2& fraction, std::string_view name) {
  const std::string* text = read.Find(name);
  if (!text) return false;
  // A single digit anywhere marks the text as two fractions, so a side's name must not contain
  // one.
  if (text->find_first_of("0123456789") != std::string::npos) return read(fraction, name);
  return read(fraction, name,
              {{"top-left", {0, 1}},
               {"top", {0.5f, 1}},
               {"top-right", {1, 1}},
               {"left", {0, 0.5f}},
               {"center", {0.5f, 0.5f}},
               {"right", {1, 0.5f}},
               {"bottom-left", {0, 0}},
               {"bottom", {0.5f, 0}},
               {"bottom-right", {1, 0}}});
}

void ReadLength(const Attributes& read, Placement& placement, int axis, std::string_view name) {
  const std::string* text = read.Find(name);
  if (!text) return;
  // Any word but "fill" and "fit" counts as a fixed length and is then read as a number.
  placement.Mode[axis] = *text == "fill" ? Sizing::Fill : *text == "fit" ? Sizing::Fit : Sizing::Fixed;
  if (placement.Mode[axis] == Sizing::Fixed) read(placement.FixedSize[axis], name);
}

}  // namespace

void Placement::Read(const Attributes& read) {
  if (read.Get<std::string>("size") == "fill") {
    Mode = {Sizing::Fill, Sizing::Fill};
  } else if (read(FixedSize, "size")) {
    Mode = {Sizing::Fixed, Sizing::Fixed};
  }
  // Read after "size" so that they override it on one axis: size "fill" with h "40" fills across
  // and is 40 high.
  ReadLength(read, *this, 0, "w");
  ReadLength(read, *this, 1, "h");
  read(MinSize.x, "min-w");
  read(MinSize.y, "min-h");
  read(MaxSize.x, "max-w");
  read(MaxSize.y, "max-h");
  ReadFraction(read, Anchor, "anchor");
  // Written only when given, because an unset pivot means more than the centre: it also leaves the
  // pivot off the anchor.
  if (Vec2 pivot; ReadFraction(read, pivot, "pivot")) Pivot = pivot;
  ReadInsets(read, Margin, "margin");
  read(Floats, "float");

  using enum Arrangement;
  read(Layout, "layout", {{"none", None}, {"row", Row}, {"column", Column}, {"grid", Grid}});
  ReadInsets(read, Padding, "padding");
  read(Gap, "gap");
  // RecyclingList divides by this number, so zero must not get through.
  if (read(Columns, "columns") && Columns < 1) read.Refuse("columns", "must be at least 1");
  ReadFraction(read, Gravity, "gravity");
}

void Rect::Read(const Attributes& read) {
  _placement.Read(read);
  // Gives LocalBounds a size even where there is no canvas to lay the box out.
  _size = _placement.FixedSize;
  read(_nudge.x, "x");
  read(_nudge.y, "y");
  read(_alpha, "alpha");
  read(TakesInput, "input");
  read(Blocks, "blocks");
  read(Clips, "clip");
  read(IsGrey, "grey");
  if (int rank = 0; read(rank, "raise")) Raise = rank;
}

void Rect::OnCreate() {
  _canvas = GetNode().GetInParents<Canvas>();
  _parent = GetNode().Parent();
}

void Rect::OnParentChanged() {
  // Reaches the old canvas, which _canvas still holds until OnCreate looks up the new one. The
  // second call is for that one.
  Invalidate();
  if (_parent.Get() != GetNode().Parent()) MoveOrigin(Vec2(0));
  OnCreate();
  Invalidate();
}

// The layout is marked stale before the caller writes. Write at once and don't keep the reference,
// since a change made after the next layout update would go unnoticed.
Placement& Rect::EditPlacement() {
  Invalidate();
  return _placement;
}

void Rect::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void Rect::SetLength(int axis, float length) {
  // Lets a caller set the same length on every move, as RecyclingList does for its cells, without
  // making the layout stale.
  if (_placement.Mode[axis] == Sizing::Fixed && _placement.FixedSize[axis] == length) return;
  EditPlacement().Mode[axis] = Sizing::Fixed;
  _size[axis] = _placement.FixedSize[axis] = length;
}

Bounds Rect::LocalBounds() const {
  if (_canvas) _canvas->UpdateLayout();
  // Relative to the node's origin: a 100 by 40 box runs from (-50, -20) to (50, 20) with a central
  // pivot, and from (0, 0) to (100, 40) with a pivot of (0, 0).
  const Vec2 corner = -_size * _placement.Pivot.value_or(Vec2(0.5f));
  return {corner, corner + _size};
}

Bounds Rect::WorldBounds() const {
  // Comes before WorldTransform because it updates the layout, which can move the node.
  const Bounds box = LocalBounds();
  return GetNode().WorldTransform().Apply(box);
}

Bounds Rect::ScreenBounds() const {
  const Bounds box = LocalBounds();
  return ToScreen().Apply(box);
}

Vec2 Rect::ScreenToLocal(Vec2 point) const { return ToScreen().Inverse().Apply(point); }

void Rect::SetScreenPosition(Vec2 point) {
  if (_canvas) _canvas->UpdateLayout();
  GetNode().SetPosition(_canvas ? _canvas->WorldToScreen().Inverse().Apply(point) : point);
}

Tween Rect::SlideTo(Vec2 offset, float seconds) {
  return Tween::To(*this, [this] { return Offset(); }, [this](Vec2 value) { SetOffset(value); }, offset, seconds);
}

void Rect::Invalidate() const {
  if (_canvas) _canvas->InvalidateLayout();
}

Affine Rect::ToScreen() const {
  if (!_canvas) return GetNode().WorldTransform();
  _canvas->UpdateLayout();
  return _canvas->WorldToScreen() * GetNode().WorldTransform();
}

void Rect::MoveOrigin(Vec2 origin) {
  if (origin == _origin) return;
  // Must be read while _origin is still the old one. With the origin at 10 and the node at 15 the
  // offset is 5, so a new origin of 30 puts the node at 35.
  const Vec2 offset = Offset();
  _origin = origin;
  SetOffset(offset);
}

}  // namespace Hearth::Engine
