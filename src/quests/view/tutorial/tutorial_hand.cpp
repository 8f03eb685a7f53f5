#include "quests/view/tutorial/tutorial_hand.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/view.h"
#include "ui/view.h"

namespace Game::Scripts::Tutorial {

namespace {

constexpr float AnimationSpeed = 1.15f;

constexpr float PressSeconds = 0.4f / AnimationSpeed;

constexpr float DragSeconds = 1.5f;

constexpr float TurnedDegrees = 115;

constexpr float PressedScale = 0.88f;

constexpr Vec2 LiftedOffset{16, -26};

}  // namespace

void AnimatedHand::Bind(Binder& bind) { bind(_picture, "picture"); }

Tween AnimatedHand::Press(bool isDown) const {
  return Tween::Sequence(*this)
      .Then(Tween::Move(*_picture, isDown ? Vec2(0) : LiftedOffset, PressSeconds))
      .Join(Tween::Scale(*_picture, isDown ? PressedScale : 1, PressSeconds));
}

void AnimatedHand::PlayTouch() {
  _animation.Kill();
  _animation = Tween::Sequence(*this).Then(Press(true)).Then(Press(false)).Repeat();
  _isPlaying = true;
}

void AnimatedHand::MoveTo(std::optional<Vec2> screenPosition) {
  _picture->SetActive(screenPosition.has_value());
  if (screenPosition) GetRect().SetScreenPosition(*screenPosition);
}

void AnimatedHand::DisableHand() {
  _animation.Kill();
  _isPlaying = false;
  SetActive(false);
}

void TutorialHand::PointAt(Rect& target, bool isUp) {
  _start = _end = target;
  // The hand hangs down and to the right of its fingertip when up, and to the left when turned: the fingertip goes
  // to that edge of the target, so that the hand leaves the rest of it in sight.
  _touched = isUp ? Vec2(0.72f, 0.3f) : Vec2(0.06f, 0.5f);
  SetupHandDirection(isUp);
  PlayTouch();
}

void TutorialHand::ShowDragHand(Rect& start, Rect& end, bool isUp) {
  _start = start;
  _end = end;
  _touched = Vec2(0.5f);
  SetupHandDirection(isUp);
  GetNode().SetLocalScale(1);
  _animation.Kill();
  _animation = Tween::Sequence(*this)
                   .Call([this] { _travel = 0; })
                   .Then(Press(true))
                   .Then(Tween::Value(*this, 0, 1, DragSeconds, [this](float travel) { _travel = travel; }))
                   .Then(Press(false))
                   .Repeat();
  _isPlaying = true;
}

void TutorialHand::SetActive(bool status) {
  if (_isPlaying) Component::SetActive(status);
}

void TutorialHand::SetupHandDirection(bool isUp) {
  GetNode().SetLocalRotation(isUp ? 0 : TurnedDegrees);
  GetNode().SetLocalScale(Vec2(1, isUp ? 1 : -1));
}

void TutorialHand::LateUpdate() {
  if (!_start || !_end || !_start->GetNode().IsActive()) return MoveTo(std::nullopt);
  MoveTo(glm::mix(_start->ScreenBounds().At(_touched), _end->ScreenBounds().At(_touched), _travel));
}

}  // namespace Game::Scripts::Tutorial
