// The box that a node takes up in a canvas: its size, its place in its parent, how it arranges its children, and the
// switches that apply to its whole subtree. docs/ui.md lists the attributes.
#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace Hearth::Engine {

class Canvas;

struct Insets {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;

  Vec2 Total() const { return {Left + Right, Top + Bottom}; }
  Bounds Shrink(const Bounds& box) const { return {box.Min + Vec2(Left, Bottom), box.Max - Vec2(Right, Top)}; }
  bool operator==(const Insets&) const = default;
};

enum class Sizing {
  Fixed,
  // What the parent offers; in a row or column, an equal share of what the others leave.
  Fill,
  // What the picture, the text or the arranged children need. With none of them, as Fill.
  Fit,
};

enum class Arrangement { None, Row, Column, Grid };

// What layout reads. Fractions run from (0, 0) at the bottom left to (1, 1) at the top right.
struct Placement {
  std::array<Sizing, 2> Mode{Sizing::Fit, Sizing::Fit};
  Vec2 FixedSize{0};
  // These two limit a size that fits.
  Vec2 MinSize{0};
  Vec2 MaxSize{std::numeric_limits<float>::infinity()};
  // The box sits inside this side or corner of its parent.
  Vec2 Anchor{0.5f};
  // The node's origin in the box, by default its centre. When set, it is what sits on the anchor.
  std::optional<Vec2> Pivot;
  Insets Margin;
  // Placed by its anchor even where the parent arranges its children.
  bool Floats = false;

  Arrangement Layout = Arrangement::None;
  Insets Padding;
  Vec2 Gap{0};
  int Columns = 1;
  // Where the arranged children gather when there is room to spare.
  Vec2 Gravity{0.5f};

  void Read(const Attributes& read);
};

class Rect final : public Component {
 public:
  // False lets touches pass through the whole subtree.
  bool TakesInput = true;
  // Stops touches that would reach what lies beneath, even without a handler.
  bool Blocks = false;
  bool Clips = false;
  bool IsGrey = false;
  // Draws and touches the subtree above everything of a lower rank in its canvas (0 by default), free of its
  // ancestors' clips and input switches.
  std::optional<int> Raise;
  // Scales only the picture of the subtree, so that a press never fights a tween.
  float Emphasis = 1;

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }

  const Placement& GetPlacement() const { return _placement; }
  Placement& EditPlacement();
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetLength(0, width); }
  void SetHeight(float height) { SetLength(1, height); }
  void SetLength(int axis, float length);

  // These bring a stale layout up to date first.
  Vec2 Size() const { return LocalBounds().Size(); }
  Bounds LocalBounds() const;
  Bounds WorldBounds() const;
  // In screen units, also under a canvas in the world.
  Bounds ScreenBounds() const;
  // From the node's units to the screen's.
  Affine ToScreen() const;
  Vec2 ScreenToLocal(Vec2 point) const;
  // Puts the node's origin under that point.
  void SetScreenPosition(Vec2 point);

  // How far it is from where its anchor or its parent's layout puts it: the template's x and y.
  Vec2 Offset() const { return GetNode().LocalPosition() - _origin; }
  void SetOffset(Vec2 offset) { GetNode().SetLocalPosition(_origin + offset); }
  Tween SlideTo(Vec2 offset, float seconds);

  // Something that layout reads has changed.
  void Invalidate() const;

 private:
  friend class LayoutPass;

  void Read(const Attributes& read) override;
  void OnCreate() override;
  void OnEnable() override { Invalidate(); }
  void OnDisable() override { Invalidate(); }
  void OnParentChanged() override;

  void MoveOrigin(Vec2 origin);

  Placement _placement;
  float _alpha = 1;
  Vec2 _size{0};
  Vec2 _origin{0};
  // The template's x and y, which a parent's layout keeps in place of the current offset.
  Vec2 _nudge{0};
  Ref<Canvas> _canvas;
  Ref<Node> _parent;
};

// A component that stands on a Rect.
class Widget : public Component {
 public:
  Rect& GetRect() const { return GetNode().GetOrAdd<Rect>(); }
};

}  // namespace Hearth::Engine
