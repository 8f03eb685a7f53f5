/*
 * Turns a step's wishes into what is seen: it raises buttons above the touch-blocking sheet,
 * places the screen hand or the map hand, and runs the spotlights. Views register buttons by key,
 * and the lifted ones are kept in a second map so that each raise can be taken back. New pointing
 * calls go through DisableHand first, so one hand shows at a time. An open modal overrides it all
 * through _isHaveModal, which keeps both hands hidden until it closes.
 */
#include "quests/view/tutorial/tutorial_overlay.h"

#include "engine/render/view.h"
#include "quests/view/tutorial/tutorial_hand.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "quests/view/tutorial/world_tutorial_hand.h"
#include "ui/view.h"

namespace Game::Scripts::Tutorial {

namespace {

// Between the dimmer and the hand of the template.
constexpr int LiftedRank = 30;

// Shared by the spotlight and the map hand, so that both aim at the same point over an obstacle.
constexpr Vec2 AboveObstacle{0, 0.25f};

}  // namespace

void TutorialOverlay::Bind(Binder& bind) {
  bind(_hand, "hand");
  bind(_worldHand, "world_hand");
  bind(_blockCanvas, "block_canvas");
  bind(_blackMask, "black_mask");
  bind(_worldBlackMask, "world_black_mask");
}

Rect* TutorialOverlay::FindButton(const std::string& key) const {
  const auto found = _defineButtons.find(key);
  return found == _defineButtons.end() ? nullptr : found->second.Get();
}

Rect* TutorialOverlay::RequireButton(const std::string& key) const {
  Rect* button = FindButton(key);
  if (!button) Log::Error("Missing Button In Tutorial: {}", key);
  return button;
}

void TutorialOverlay::Lift(const std::string& key, Rect& button, int rank) {
  // The key may have been given to a new button since the last lift. Overwriting the entry alone
  // would leave the old button raised.
  RemoveButtonAvailable(key);
  button.Raise = rank;
  _liftedButtons[key] = button;
}

void TutorialOverlay::RemoveButtonAvailable(const std::string& buttonKey) {
  // The lifted button may have been destroyed meanwhile, so its Ref is tested as well as the
  // entry.
  if (const auto lifted = _liftedButtons.extract(buttonKey); lifted && lifted.mapped()) lifted.mapped()->Raise.reset();
}

void TutorialOverlay::RemoveAllButtonsAvailable() {
  for (const auto& [key, button] : std::exchange(_liftedButtons, {})) {
    if (button) button->Raise.reset();
  }
}

void TutorialOverlay::SetButtonAvailable(const std::string& buttonKey, bool isUp, bool disableMask) {
  Rect* button = TutorialManager::IsShowing() ? RequireButton(buttonKey) : nullptr;
  if (!button) return;
  Lift(buttonKey, *button, LiftedRank);
  DisableHand(disableMask);
  _hand->PointAt(*button, isUp);
  _hand->SetActive(!_isHaveModal);
}

void TutorialOverlay::SetupDragTutorial(const std::string& buttonKeyStart, const std::string& buttonKeyEnd) {
  Rect* start = TutorialManager::IsShowing() ? RequireButton(buttonKeyStart) : nullptr;
  // Both ends are looked up before anything changes, so a missing one leaves the present hand in
  // place. Only the start is lifted, as that is where the touch begins.
  Rect* end = start ? RequireButton(buttonKeyEnd) : nullptr;
  if (!end) return;
  Lift(buttonKeyStart, *start, LiftedRank);
  DragAtRectTransform(*start, *end);
}

// The key is taken by value because it is used again after the wait. The button is then looked up
// afresh, since it may have been replaced or destroyed during the animation. With a modal open the
// animation is left out.
Task<> TutorialOverlay::FocusToButton(std::string buttonKey, bool isUp) {
  if (const Rect* button = FindButton(buttonKey); button && !_isHaveModal) {
    _focusAnimation = _blackMask->FocusOnTarget(button->GetNode(), Vec2(0), false);
    co_await _focusAnimation;
  }
  // Passing false keeps the spotlight that has just closed in on the button.
  SetButtonAvailable(buttonKey, isUp, false);
}

void TutorialOverlay::EnableBlockCanvas(bool status) {
  _blockCanvas->SetActive(status);
  EnableClickSetting(!status);
}

// A lift by no rank only frees a button from the main screen's input switch.
void TutorialOverlay::EnableClickSetting(bool enable) {
  for (const char* key : {TutorialKey::BUTTON_EXPAND_MENU, TutorialKey::BUTTON_SETTING}) {
    Rect* button = FindButton(key);
    enable&& button ? Lift(key, *button, 0) : RemoveButtonAvailable(key);
  }
}

// Closing the modal brings the hands back but not the spotlights, which stay off until the next
// focus.
void TutorialOverlay::HandleShowSettingOrLevelUp(bool isShown) {
  _isHaveModal = isShown;
  _hand->SetActive(!isShown);
  _worldHand->SetActive(!isShown);
  _focusAnimation.Kill();
  _blackMask->SetActive(false);
  DisableWorldMask();
  // Or the modal could never be closed.
  _blockCanvas->Blocks = !isShown;
  EnableClickSetting(!isShown);
}

void TutorialOverlay::DragAtRectTransform(Rect& start, Rect& end) {
  DisableHand();
  _hand->ShowDragHand(start, end, true);
  _hand->SetActive(!_isHaveModal);
}

void TutorialOverlay::PointAtTransform(Node& target, Vec2 offset, bool disableMask) {
  DisableHand(true, disableMask);
  _worldHand->PointToTarget(target, offset);
  ShowWorldHand(true);
}

Task<> TutorialOverlay::FocusToObstacle(Ref<Node> target) {
  // The sheet stops touches while the spotlight moves, and it is still up when this returns.
  EnableBlockCanvas(true);
  _focusAnimation = _worldBlackMask->FocusOnTarget(*target, AboveObstacle, true);
  co_await _focusAnimation;
  PointAtTransform(*target, AboveObstacle, false);
}

void TutorialOverlay::ShowWorldHand(bool isShown) { _worldHand->SetActive(isShown && !_isHaveModal); }

void TutorialOverlay::DisableWorldMask() { _worldBlackMask->SetActive(false); }

void TutorialOverlay::DisableHand(bool disableMask, bool disableWorldMask) {
  // Stopped even when the masks are to stay, so that no focus movement outlasts the hand it was
  // leading to.
  _focusAnimation.Kill();
  if (disableMask) _blackMask->SetActive(false);
  if (disableWorldMask) DisableWorldMask();
  _hand->DisableHand();
  _worldHand->DisableHand();
}

}  // namespace Game::Scripts::Tutorial
