/*
 * Implements buttons, toggles and sliders on top of pointer events. A toggle is a button that
 * changes its state before it reports the click; a slider keeps its value in step with a fill
 * image and an optional knob, and its handle turns drags into values.
 */
#include "engine/ui/controls.h"

#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"

namespace Hearth::Engine {

constexpr float RiseSeconds = 0.1f;

void Button::Read(const Attributes& read) {
  read(_isInteractable, "interactable");
  read(_pressScale, "press-scale");
}

void Button::OnCreate() {
  if (!_isInteractable) SetInteractable(false);
}

void Button::SetInteractable(bool isInteractable) {
  _isInteractable = isInteractable;
  GetRect().IsGrey = !isInteractable;
}

void Button::OnPointerDown(const Touch&) {
  if (_isInteractable) GetRect().Emphasis = _pressScale;
  // A rise still running would undo the dip.
  _rise.Kill();
}

void Button::OnPointerUp(const Touch&) {
  Rect& rect = GetRect();
  _rise = Tween::Value(*this, rect.Emphasis, 1, RiseSeconds, [&rect](float scale) { rect.Emphasis = scale; });
}

void Button::OnPointerClick(const Touch&) {
  if (_isInteractable && IsActiveAndEnabled()) Clicked.Invoke();
}

void Button::OnDisable() {
  _rise.Kill();
  GetRect().Emphasis = 1;
}

void Toggle::Read(const Attributes& read) {
  Button::Read(read);
  read(_isOn, "on");
}

void Toggle::Bind(Binder& bind) {
  bind.Optional(_on, "on");
  bind.Optional(_off, "off");
}

void Toggle::OnCreate() {
  Button::OnCreate();
  // Makes the two nodes match the attribute without telling listeners.
  SetOnWithoutNotify(_isOn);
}

void Toggle::SetOn(bool isOn) {
  if (isOn == _isOn) return;
  if (const auto* group = isOn ? GetNode().GetInParents<ToggleGroup>() : nullptr) {
    // This toggle is still off here, so the loop passes over it. The others report false before
    // this one reports true.
    for (Toggle* other : group->GetNode().GetAllInChildren<Toggle>()) other->SetOn(false);
  }
  SetOnWithoutNotify(isOn);
  Changed.Invoke(isOn);
}

void Toggle::SetOnWithoutNotify(bool isOn) {
  _isOn = isOn;
  if (_on) _on->SetActive(isOn);
  if (_off) _off->SetActive(!isOn);
}

void Toggle::OnPointerClick(const Touch& touch) {
  if (!IsInteractable()) return;
  // In a group a click can only switch on, so tapping the chosen toggle leaves it chosen. Clicked
  // comes afterwards and its listeners see the new state.
  SetOn(!_isOn || GetNode().GetInParents<ToggleGroup>());
  Button::OnPointerClick(touch);
}

void Slider::Read(const Attributes& read) { read(_value, "value"); }

void Slider::Bind(Binder& bind) {
  bind(_fill, "fill");
  bind.Optional(_knob, "knob");
}

void Slider::SetFill(float value) {
  _fill->SetFill(value);
  // Reads back what the image holds, so value, fill and knob agree.
  _value = _fill->Fill();
  if (!_knob) return;
  Placement& knob = _knob->EditPlacement();
  knob.Anchor.x = _value;
  knob.Pivot = Vec2(0.5f);
}

void SliderHandle::OnDrag(const Touch& touch) {
  const Bounds box = GetRect().LocalBounds();
  auto& slider = *Ref(GetNode().Get<Slider>());
  // The share of the width left of the finger: in a box from -50 to 50, a touch at 25 gives 75 /
  // 100 = 0.75.
  slider.SetFill((GetRect().ScreenToLocal(touch.Position).x - box.Min.x) / box.Size().x);
  slider.Changed.Invoke(slider.Fill());
}

}  // namespace Hearth::Engine
