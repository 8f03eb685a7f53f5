// A button. Attributes: interactable, press-scale (1 for a button that should not dip).
#pragma once

#include "engine/ui/pointer_handler.h"

namespace Hearth::Engine {

class Button : public PointerHandler {
 public:
  Listeners<> Clicked;

  bool IsInteractable() const { return _isInteractable; }
  // A button that is not interactable turns grey and swallows its taps.
  void SetInteractable(bool isInteractable);

  void OnPointerDown(const Touch&) override;
  void OnPointerUp(const Touch&) override;
  void OnPointerClick(const Touch&) override;

 protected:
  void Read(const Attributes& read) override;
  void OnCreate() override;
  void OnDisable() override;

 private:
  bool _isInteractable = true;
  float _pressScale = 0.93f;
  Tween _rise;
};

}  // namespace Hearth::Engine
