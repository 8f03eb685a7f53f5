// Buttons, toggles and sliders.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace Hearth::Engine {

class Image;

// Attributes: interactable, press-scale (1 for a button that should not dip).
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

// Shows its child "on" or its child "off", whichever it has. Attribute: on.
class Toggle : public Button {
 public:
  Listeners<bool> Changed;

  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn);
  void SetOnWithoutNotify(bool isOn);

  void OnPointerClick(const Touch& touch) override;

 protected:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;
  void OnCreate() override;

 private:
  bool _isOn = false;
  Ref<Node> _on, _off;
};

// Of the toggles under its node, switching one on switches the others off, and a tap never switches one off.
class ToggleGroup : public Widget {};

// A bar: its child "fill" shows a value from 0 to 1, and its child "knob", if any, sits at the fill's end.
// Attribute: value.
class Slider : public Widget {
 public:
  // Only for what the player does through a SliderHandle.
  Listeners<float> Changed;

  float Fill() const { return _value; }
  void SetFill(float value);

 protected:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;
  void OnCreate() override { SetFill(_value); }

 private:
  float _value = 0;
  Ref<Image> _fill;
  Ref<Rect> _knob;
};

// Lets the player set the Slider on its node.
class SliderHandle : public PointerHandler {
 public:
  bool TakesDrag(const Touch&) const override { return true; }
  void OnPointerDown(const Touch& touch) override { OnDrag(touch); }
  void OnDrag(const Touch& touch) override;
};

}  // namespace Hearth::Engine
