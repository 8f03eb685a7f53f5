/*
 * Holds one on/off state and shows the child that matches it. Taps and code both go through SetOn,
 * which alone tells Changed.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle_group.h"

namespace Hearth::Engine {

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
  SetOnWithoutNotify(_isOn);
}

void Toggle::SetOn(bool isOn) {
  if (isOn == _isOn) return;
  // Runs while this toggle is still off, so the loop's call on this very toggle returns at once.
  if (const auto* group = isOn ? GetNode().GetInParents<ToggleGroup>() : nullptr) {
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
  // In a group a tap asks for on, whatever the present state.
  SetOn(!_isOn || GetNode().GetInParents<ToggleGroup>());
  Button::OnPointerClick(touch);
}

}  // namespace Hearth::Engine
