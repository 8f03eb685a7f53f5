// A window onto a longer child, "content", that the player drags and flings. Disabling the component stops only the
// player. Attributes: direction (vertical, horizontal), center-content (when all of it fits).
#pragma once

#include "engine/input/fling.h"
#include "engine/ui/pointer_handler.h"

namespace Hearth::Engine {

class ScrollView : public PointerHandler {
 public:
  Listeners<> Scrolled, DragBegan, DragEnded;

  // Canvas units from the top or the left end. Outside 0 to MaxPosition only while the player pulls past an end.
  float Position() const { return _position; }
  float MaxPosition() const;
  void SetPosition(float position);
  // 0 at the top or the left end, 1 at the other.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float fraction) { SetPosition(fraction * MaxPosition()); }
  // A drag or another move ends the glide.
  Tween GlideTo(float position, float seconds);
  // The position that puts a node of the content in the middle.
  float PositionOf(const Rect& item) const;
  void StopMovement();

  Rect& Content() const { return *_content; }
  bool IsDragging() const { return _isDragging; }

  bool TakesPress() const override { return false; }
  bool TakesDrag(const Touch& touch) const override;
  bool IsCoasting() const override;
  void OnBeginDrag(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;
  void OnEndDrag(const Touch& touch) override;
  bool OnWheel(float notches) override;

 protected:
  void Read(const Attributes& read) override;
  void OnCreate() override;
  void OnDisable() override;

  // 0 for x, 1 for y.
  int Axis() const { return _axis; }
  // In the view's space, the way in which the content runs.
  Vec2 Direction() const { return _axis == 0 ? Vec2(1, 0) : Vec2(0, -1); }
  float ViewLength() const { return GetRect().Size()[_axis]; }
  // Units a second, and 0 while the player drags.
  float Velocity() const { return _velocity; }
  // The position, the view's length or the content's has changed.
  virtual void OnMoved() {}
  void MoveTo(float position);

 private:
  void LateUpdate() override;
  void Coast();
  float Overshoot(float position) const;

  int _axis = 1;
  bool _centersContent = false;
  Ref<Rect> _content;
  float _position = 0;
  float _velocity = 0;
  bool _isDragging = false;
  // Where the finger would have it, before the ends resist.
  float _pulledPosition = 0;
  Fling<float> _fling;
  // Of the view and of the content, when last placed.
  Vec2 _lengths{0};
  Tween _glide;
};

}  // namespace Hearth::Engine
