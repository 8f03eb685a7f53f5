// Recognises the gestures made on the world. Positions are in screen units.
#pragma once

#include <functional>
#include <map>

#include "engine/core/listeners.h"
#include "engine/core/math.h"
#include "engine/input/fling.h"
#include "engine/scene/component.h"

namespace Hearth::Engine {

struct PointerEvent;
struct WheelEvent;

// One touch gives FingerDown, then a Click, a drag or neither, then FingerUp. Two quick taps are two clicks.
class TouchInput : public Component {
 public:
  static constexpr float LongTapSeconds = 0.8f;

  // A touch that begins where this holds is ignored to its end, and so is a finger that joins a touch so ignored. A
  // touch that ends where it holds is no click.
  std::function<bool(Vec2 position)> IsOverUi;

  Listeners<Vec2> FingerDown;
  Listeners<Vec2> Click;
  // Each frame while the finger rests, rising to 1. A touch that has reached 1 is no click.
  Listeners<float> LongTapProgress;
  // Where the finger went down.
  Listeners<Vec2> DragStart;
  // Each frame of a drag: where the finger was, and where it is.
  Listeners<Vec2, Vec2> DragUpdate;
  // The velocity in screen units a second with which the finger left the glass: none where it rested first.
  Listeners<Vec2> DragStop;
  Listeners<> FingerUp;
  // The point between the fingers before and after, and the factor by which they spread. The wheel gives one too.
  Listeners<Vec2, Vec2, float> Pinch;

  bool IsDragging() const { return _gesture == Gesture::Drag; }
  bool IsPinching() const { return _gesture == Gesture::Pinch && _fingers.size() > 1; }
  // Of the first finger.
  Vec2 Position() const { return _position; }

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  enum class Gesture { None, Press, LongPress, Drag, Pinch };

  void Update() override;
  void OnPointer(const PointerEvent& event);
  void OnWheel(const WheelEvent& event);
  void OnDown(const PointerEvent& event);
  void OnMove(const PointerEvent& event);
  void OnUp(const PointerEvent& event);
  void ReportDrag();
  bool IsOnUi(Vec2 position) const { return IsOverUi && IsOverUi(position); }

  std::map<int, Vec2> _fingers;
  Gesture _gesture = Gesture::None;
  Vec2 _start{0};
  Vec2 _position{0};
  Vec2 _reported{0};
  Fling<Vec2> _fling;
  float _heldSeconds = 0;
};

}  // namespace Hearth::Engine
