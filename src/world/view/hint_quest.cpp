/*
 * Shows an arrow at a point, fades it in, bounces it, fades it out and switches it off, all in one
 * tween sequence that a new call replaces.
 */
#include "world/view/hint_quest.h"

#include "engine/scene/binder.h"

namespace Game::Scripts::Obstacles {
namespace {

constexpr Vec2 Bounce{0, 0.5f};
constexpr int Passes = 7;

}  // namespace

void HintQuest::Bind(Binder& bind) { bind(_spriteRenderer, "arrow"); }

void HintQuest::Show(Vec2 worldPosition) {
  // Ends a sequence still running, which would otherwise go on moving the arrow and switch it off
  // in the middle of the new one.
  Hide();
  GetNode().SetPosition(worldPosition);
  // Clear before it is switched on, so the arrow does not flash at its old alpha.
  _spriteRenderer->SetColor(_spriteRenderer->GetColor().WithAlpha(0));
  SetActive(true);
  _startSequence = Tween::Sequence(*this)
                       .Then(Fade(0, 1, 0.2f))
                       .Then(Tween::MoveBy(GetNode(), Bounce, 0.3f).Eased(Ease::InOutQuad).Yoyo(Passes))
                       .Then(Fade(1, 0, 0.3f))
                       .OnComplete([this] { SetActive(false); });
}

void HintQuest::Hide() {
  _startSequence.Kill();
  SetActive(false);
}

Tween HintQuest::Fade(float from, float to, float seconds) {
  return Tween::Value(*this, from, to, seconds,
                      [this](float alpha) { _spriteRenderer->SetColor(_spriteRenderer->GetColor().WithAlpha(alpha)); });
}

}  // namespace Game::Scripts::Obstacles
