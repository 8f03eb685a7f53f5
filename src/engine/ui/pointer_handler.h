// How a component in a canvas hears of touches. A press goes to the nearest node, from the touched one upward, with an
// enabled handler that takes it, and so does a drag. A drag that another node takes cancels the press. A press is a
// click where the finger lifts over its node, or lifts without having strayed far enough to drag.
#pragma once

#include "engine/core/listeners.h"
#include "engine/ui/rect.h"

namespace Hearth::Engine {

// In screen units.
struct Touch {
  Vec2 Position{0};
  Vec2 PressPosition{0};
  // Since the last event.
  Vec2 Delta{0};
};

class PointerHandler : public Widget {
 public:
  virtual bool TakesPress() const { return true; }
  virtual bool TakesDrag(const Touch&) const { return false; }
  // Moving on by itself, as a flung list does. A touch that lands on it or inside it only stops it, and presses
  // nothing.
  virtual bool IsCoasting() const { return false; }

  virtual void OnPointerDown(const Touch&) {}
  // Ends every press, also one that is cancelled.
  virtual void OnPointerUp(const Touch&) {}
  // After a release over the pressed node, unless it was dragged.
  virtual void OnPointerClick(const Touch&) {}
  // A finger that is down comes over the node or its subtree, or leaves it or lifts.
  virtual void OnPointerEnter(const Touch&) {}
  virtual void OnPointerExit(const Touch&) {}
  virtual void OnBeginDrag(const Touch&) {}
  virtual void OnDrag(const Touch&) {}
  virtual void OnEndDrag(const Touch&) {}
  // Returns whether it used the turn of the wheel.
  virtual bool OnWheel(float /*notches*/) { return false; }
};

}  // namespace Hearth::Engine
