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

// A dragging hand starts at the top edge of its card, left of the middle, and hangs over the card's picture: clear of
// the count in the top right corner, and, lifted only sideways, of the name at the card's foot.
constexpr Vec2 DragStart{0.3f, 1};

constexpr Vec2 DragLiftedOffset{LiftedOffset.x, 0};

}  // namespace

void AnimatedHand::Bind(Binder& bind) { bind(_picture, "picture"); }

Tween AnimatedHand::Press(bool isDown) const {
  return Tween::Sequence(*this)
      .Then(Tween::Move(*_picture, isDown ? Vec2(0) : _lift, PressSeconds))
      .Join(Tween::Scale(*_picture, isDown ? PressedScale : 1, PressSeconds));
}

void AnimatedHand::PlayTouch() {
  _animation.Kill();
  _lift = LiftedOffset;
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
  // to that edge of the target, so that the hand leaves the rest of it in sight, as the icon of a round button.
  _touchedStart = _touchedEnd = isUp ? Vec2(0.72f, 0.1f) : Vec2(0.06f, 0.5f);
  SetupHandDirection(isUp);
  PlayTouch();
}

void TutorialHand::ShowDragHand(Rect& start, Rect& end, bool isUp) {
  _start = start;
  _end = end;
  _touchedStart = DragStart;
  _touchedEnd = Vec2(0.5f);
  _lift = DragLiftedOffset;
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
  MoveTo(glm::mix(_start->ScreenBounds().At(_touchedStart), _end->ScreenBounds().At(_touchedEnd), _travel));
}

}  // namespace Game::Scripts::Tutorial
