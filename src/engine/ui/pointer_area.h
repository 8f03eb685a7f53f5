// A pointer handler that passes its events on to listeners.
#pragma once

#include "engine/core/listeners.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/pointer_handler.h"

namespace Hearth::Engine {

// The same events as listeners. It takes presses and drags only when something listens for them.
class PointerArea : public PointerHandler {
 public:
  Listeners<const Touch&> Pressed, Released, Clicked, Entered, Exited, DragBegan, Dragged, DragEnded;

  bool TakesPress() const override { return !Pressed.IsEmpty() || !Released.IsEmpty() || !Clicked.IsEmpty(); }
  bool TakesDrag(const Touch&) const override {
    return !DragBegan.IsEmpty() || !Dragged.IsEmpty() || !DragEnded.IsEmpty();
  }

  void OnPointerDown(const Touch& touch) override { Pressed.Invoke(touch); }
  void OnPointerUp(const Touch& touch) override { Released.Invoke(touch); }
  void OnPointerClick(const Touch& touch) override { Clicked.Invoke(touch); }
  void OnPointerEnter(const Touch& touch) override { Entered.Invoke(touch); }
  void OnPointerExit(const Touch& touch) override { Exited.Invoke(touch); }
  void OnBeginDrag(const Touch& touch) override { DragBegan.Invoke(touch); }
  void OnDrag(const Touch& touch) override { Dragged.Invoke(touch); }
  void OnEndDrag(const Touch& touch) override { DragEnded.Invoke(touch); }
};

}  // namespace Hearth::Engine
