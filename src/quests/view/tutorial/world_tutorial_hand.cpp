#include "quests/view/tutorial/world_tutorial_hand.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/view.h"
#include "ui/view.h"

namespace Game::Scripts::Tutorial {

namespace {

// World units. A picture narrower than this is one that the hand, which hangs down and to the right of its
// fingertip, would hide: the fingertip goes to its lower right edge instead, this far inside its box.
constexpr float SmallTargetWidth = 1.6f;

constexpr Vec2 EdgeInset{0.2f, 0.3f};

}  // namespace

void WorldTutorialHand::PointToTarget(Node& target, Vec2 offset) {
  _target = target;
  _offset = offset;
  PlayTouch();
}

Vec2 WorldTutorialHand::Fingertip() const {
  const auto* picture = _target->GetInChildren<SpriteRenderer>();
  const auto local = picture && picture->GetSprite() ? picture->LocalBounds() : std::nullopt;
  if (!local) return _target->Position() + _offset;
  const Bounds box = picture->GetNode().WorldTransform().Apply(*local);
  if (box.IsEmpty() || box.Size().x >= SmallTargetWidth) return _target->Position() + _offset;
  return box.At({1 - EdgeInset.x, EdgeInset.y});
}

void WorldTutorialHand::LateUpdate() {
  if (!_isPlaying || !_target || !_target->IsActive()) return MoveTo(std::nullopt);
  MoveTo(ViewCamera::Main().WorldToScreen(Fingertip()));
}

}  // namespace Game::Scripts::Tutorial
