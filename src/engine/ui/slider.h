// A bar: its child "fill" shows a value from 0 to 1, and its child "knob", if any, sits at the fill's end.
// Attribute: value.
#pragma once

#include "engine/ui/pointer_handler.h"

namespace Hearth::Engine {

class Image;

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

}  // namespace Hearth::Engine
