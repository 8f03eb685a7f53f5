/*
 * Fades a dimmer in while its hole shrinks onto a target. FocusOnTarget stores the target and
 * starts the tween; LateUpdate places the hole anew each frame, so it follows a moving target or
 * camera.
 */
#include "quests/view/tutorial/spotlight.h"

#include "engine/render/view.h"
#include "quests/view/tutorial/tutorial_hand.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"

namespace Game::Scripts::Tutorial {

namespace {

constexpr float DimmedAlpha = 0.5f;

constexpr float DimSeconds = 0.75f;

constexpr float NarrowSeconds = 0.5f;

constexpr float WideRadius = 1200;

constexpr float NarrowRadius = 120;

}  // namespace

void Spotlight::Bind(Binder& bind) { bind(_dimmer); }

Tween Spotlight::FocusOnTarget(Node& target, Vec2 offset, bool isOnIsland) {
  _target = target;
  _offset = offset;
  _isOnIsland = isOnIsland;
  GetRect().SetAlpha(0);
  SetActive(true);
  // Both run together: the hole has closed to 120 after 0.5 s, while the dimming goes on to 0.75
  // s.
  return Tween::Sequence(*this)
      .Then(Tween::Fade(GetRect(), DimmedAlpha, DimSeconds))
      .Join(Tween::Value(*this, WideRadius, NarrowRadius, NarrowSeconds,
                         [this](float radius) { _dimmer->HoleRadius = radius; }));
}

void Spotlight::LateUpdate() {
  if (!_target) return;
  const Vec2 point = _target->Position() + _offset;
  // Island targets have world positions and need the camera's projection; others are already in
  // screen space.
  _dimmer->HoleCenter = GetRect().ScreenToLocal(_isOnIsland ? ViewCamera::Main().WorldToScreen(point) : point);
}

}  // namespace Game::Scripts::Tutorial
