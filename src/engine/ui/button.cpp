/*
 * Dips a button's rect through Emphasis while it is pressed, lets it rise back by a tween on
 * release, and reports clicks while it is interactable and active.
 */
#include "engine/ui/button.h"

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
  // Otherwise a rise still running would overwrite the dip.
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
  // A killed tween leaves its value where it stood, so the full size is put back by hand.
  GetRect().Emphasis = 1;
}

}  // namespace Hearth::Engine
