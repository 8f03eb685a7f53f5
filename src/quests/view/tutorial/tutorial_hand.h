// The hands that show where to tap or drag. They follow their targets, and are not seen while a target is hidden.
#pragma once

#include "engine/tween/tween.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::Tutorial {

// Its node's origin is the fingertip.
class AnimatedHand : public Widget {
 public:
  void DisableHand();

 protected:
  void Bind(Binder& bind) override;
  void PlayTouch();
  Tween Press(bool isDown) const;
  // Nothing hides it.
  void MoveTo(std::optional<Vec2> screenPosition);

  Ref<Node> _picture;
  // Where the picture stands from the fingertip while the hand is lifted.
  Vec2 _lift;
  Tween _animation;
  bool _isPlaying = false;
};

class TutorialHand : public AnimatedHand {
 public:
  void PointAt(Rect& target, bool isUp);
  void ShowDragHand(Rect& start, Rect& end, bool isUp);
  // Only while it plays.
  void SetActive(bool status);

 private:
  void LateUpdate() override;
  void SetupHandDirection(bool isUp);

  Ref<Rect> _start, _end;
  // From 0 at the start to 1 at the end.
  float _travel = 0;
  // Where in the start's and the end's boxes the fingertip rests.
  Vec2 _touchedStart{0.5f}, _touchedEnd{0.5f};
};

}  // namespace Game::Scripts::Tutorial
