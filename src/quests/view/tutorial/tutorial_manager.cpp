/*
 * Plays the tutorial's steps one after another and decides what the player may touch meanwhile.
 * DoStep starts the first available step from the current index, and UpdateStep moves on from
 * there, until the index runs past the list and TurnOffTutorial gives the screen back. The index
 * and the showing flag live in the shared TutorialStatus, while targets and hints belong to the
 * live instance. InitializeData builds the list, so it has to run before a step can start. Outside
 * the tutorial the same overlay serves the drag hints, which give way while a step is showing.
 */
#include "quests/view/tutorial/tutorial_manager.h"

#include "gamedata/building_ids.h"
#include "kernel/domain/state/player.h"
#include "quests/domain/messages.h"
#include "quests/domain/quest_unlock.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "quests/view/tutorial/tutorial_hand.h"
#include "quests/view/tutorial/tutorial_overlay.h"
#include "quests/view/tutorial/tutorial_steps.h"
#include "services/domain/state/player_tracking.h"
#include "ui/view.h"
#include "world/view/obstacle_signals.h"

namespace Game::Scripts::Manager {

using namespace Tutorial;

namespace {

void EnableRaycasterScreenGame(bool status) {
  VodeMessenger::Publish(TutorialEvent::EnableRaycasterScreenGamePlay, status);
}

}  // namespace

void TutorialManager::Spawn(Node& parent) {
  // The old instance goes first, because its OnDestroy resets the shared status that the new one
  // will fill.
  if (const TutorialManager* previous = Find()) previous->GetNode().Destroy();
  Templates::Instantiate("tutorial_manager", parent);
}

void TutorialManager::Bind(Binder& bind) { bind(_overlay); }

void TutorialManager::OnCreate() {
  Singleton::Of<Live>().Manager = this;
  _subscriptions.On(TutorialEvent::ShowModalInTutorial, [this](bool isShown) {
    if (IsShowing()) _overlay->HandleShowSettingOrLevelUp(isShown);
  });
  _subscriptions.On(TutorialEvent::ShowHandOnConfirmBuilding, [this](bool isShown) {
    // The flag keeps this signal from waking a map hand that points at something else, such as an
    // obstacle.
    if (_isPointingAtConfirm) _overlay->ShowWorldHand(isShown);
  });
  _subscriptions.On(Signals::ShowHandAfterTutorial, this, &TutorialManager::ShowHandAfterTutorial);
  _subscriptions.On(Signals::ShowDragHandAfterTutorial, this, &TutorialManager::ShowDragHandAfterTutorial);
  _subscriptions.On(Signals::DisableHandAfterTutorial, [this] { DisableHandAfterTutorial(); });
  FollowTargetObstacle();
}

// The lifted buttons and the hint hand belong to other views, so they are undone here and not left
// to end with this node. The status is reset as well, because IsShowUITop and others use Find()
// unchecked while IsShowing is true.
void TutorialManager::OnDestroy() {
  _subscriptions.Clear();
  AbandonSteps();
  _overlay->RemoveAllButtonsAvailable();
  if (_hintHand) _hintHand->Destroy();
  Status() = {};
}

void TutorialManager::InitializeData() {
  TutorialManager* self = Find();
  if (!self) return;
  // The list is built once per instance, so a second call keeps the current index and only tries
  // to start. A negative saved step counts as 0.
  if (self->_tutorialSteps.empty()) {
    self->_tutorialSteps = CreateTutorialSteps(*self);
    Status().StepCount = static_cast<int>(self->_tutorialSteps.size());
    Status().StepIndex = std::max(Player::Tracking().Step, 0);
  }
  TurnOnTutorial();
}

void TutorialManager::TurnOnTutorial() {
  TutorialManager* self = Find();
  if (!self || IsShowing() || IsCompleted()) return;
  EnableRaycasterScreenGame(false);
  self->_overlay->EnableBlockCanvas(false);
  self->DoStep();
}

// Quest ids rise along the script, so a comparison tells how far it has come: false during
// 100100100, true from 100100200 on. Find() is reached only while showing.
bool TutorialManager::IsShowUITop() { return !IsShowing() || Find()->CurrentTutorialId > QuestBeforePlayerInfo; }

bool TutorialManager::IsShowUIBottom() { return !IsShowing() || Find()->CurrentTutorialId > QuestBeforeGamePlay; }

bool TutorialManager::CheckQuestAvailable(int questID) {
  return Vode::Quest::IsQuestUnlock(Player::Quest(), questID) && !Player::Quest().IsQuestDone(questID);
}

void TutorialManager::SetStep(int stepIndex) {
  Status().StepIndex = stepIndex;
  VodeMessenger::PublishInbound(Vode::Tutorial::TutorialStepSetInbound{.Step = stepIndex});
}

// A step that is not available when its turn comes is skipped for good.
void TutorialManager::DoStep() {
  // `continue` still runs the loop's SetStep, so a skipped index is published too. If steps 3 and
  // 4 are unavailable, the index goes 3, 4, 5 and step 5 starts.
  for (; !IsCompleted(); SetStep(Status().StepIndex + 1)) {
    Status().IsShowing = true;
    TutorialStepController& step = *_tutorialSteps.at(Status().StepIndex);
    if (!step.IsAvailable()) continue;
    CurrentTutorialId = step.QuestId();
    return step.TurnOnSubTutorial();
  }
  TurnOffTutorial();
}

void TutorialManager::UpdateStep() {
  SetStep(Status().StepIndex + 1);
  DoStep();
}

// The order counts. Both events go out before IsShowing drops, because PublishTutorial is silent
// afterwards. Lifted buttons are cleared last, because HandleShowSettingOrLevelUp(false) and
// EnableBlockCanvas(false) each lift the menu and settings buttons again.
void TutorialManager::TurnOffTutorial() {
  // At any end, not only at the last step's: a step skipped as unavailable would leave both groups hidden.
  PublishTutorial(TutorialEvent::ShowElementPlayerInfo, true);
  PublishTutorial(TutorialEvent::ShowElementGamePlay, true);
  Status().IsShowing = false;
  ForgetTargets();
  _overlay->HandleShowSettingOrLevelUp(false);
  _overlay->DisableHand();
  EnableRaycasterScreenGame(true);
  _overlay->EnableBlockCanvas(false);
  _overlay->RemoveAllButtonsAvailable();
}

void TutorialManager::AbandonSteps() {
  for (const auto& step : _tutorialSteps) step->Abandon();
}

void TutorialManager::ResetTutorial() {
  SetStep(0);
  TurnOnTutorial();
}

void TutorialManager::DisableTutorial() {
  TutorialManager* self = Find();
  if (!self || self->_tutorialSteps.empty()) return;
  self->AbandonSteps();
  // One past the last index: with 13 steps the last is 12, and 13 is stored.
  SetStep(Status().StepCount);
  self->TurnOffTutorial();
}

void TutorialManager::DefineButton(const std::string& key, Rect& button) {
  if (const TutorialManager* self = Find()) self->_overlay->DefineButton(key, button);
}

// With a target obstacle, a tapped obstacle must be that very one. Otherwise the building decides,
// and without a tapped or a target building the tap is refused. Buildings are compared by origin
// id, so two different ids can still match.
bool TutorialManager::CheckPickCorrectItem(int buildingID, const IMapObstacle* obstacle, bool isBuildingAction) {
  if (!IsShowing()) return true;
  const TutorialManager& self = *Find();
  if (obstacle && self._obstacle) return obstacle == self._obstacle.Get();
  if (buildingID == 0 || self._buildingID == NoBuilding) return false;
  return BuildingUtils::GetBuildingOriginId(buildingID) == BuildingUtils::GetBuildingOriginId(self._buildingID) &&
         (isBuildingAction || !self._isBuildingAction);
}

void TutorialManager::SetupBuildingID(int buildingId, bool isBuildingAction) {
  TutorialManager* self = Find();
  if (!self) return;
  self->_buildingID = buildingId;
  self->_isBuildingAction = isBuildingAction;
}

void TutorialManager::ForgetTargets() {
  _obstacle = nullptr;
  _buildingID = NoBuilding;
  _isPointingAtConfirm = false;
}

// The hand leaves while the family is at work on the target, and comes back if that is called off.
void TutorialManager::FollowTargetObstacle() {
  _subscriptions.On(Signals::ObstacleStateUpdate, [this](const Obstacles::ObstacleStateUpdate& update) {
    if (!_obstacle || update.Target.Get() != _obstacle.Get()) return;
    const bool isAtWork = update.State == Obstacles::ObstacleState::Exploiting;
    if (isAtWork) _overlay->DisableWorldMask();
    _overlay->ShowWorldHand(!isAtWork);
  });
  _subscriptions.On(Signals::ExploitObstacleSuccess, [this](const Obstacles::ExploitObstacleSuccess& cleared) {
    if (!_obstacle || cleared.Obstacle.Get() != _obstacle.Get()) return;
    // Dropped at once, so that a later update for it cannot bring the hand back.
    _obstacle = nullptr;
    _overlay->DisableHand();
  });
}

void TutorialManager::PointToConfirmBuilding(Node& target) {
  if (!IsShowing()) return;
  Find()->_isPointingAtConfirm = true;
  Find()->_overlay->PointAtTransform(target);
}

// An earlier hand is put away first, so a call with false just hides it. A missing food or slot
// leaves no hand and logs nothing.
void TutorialManager::ActiveTutorialEatFood(bool isActive) {
  const TutorialManager* self = Find();
  if (!self || IsShowing()) return;
  TutorialOverlay& overlay = self->Overlay();
  overlay.DisableHand();
  Rect* food = overlay.FindButton(TutorialKey::BUTTON_FOOD_ITEM);
  Rect* slot = overlay.FindButton(TutorialKey::BUTTON_SLOT_FOOD);
  if (isActive && food && slot) overlay.DragAtRectTransform(*food, *slot);
}

// A hint in progress is not replaced by a newer one. A drag hint counts as in progress until it is
// disabled or its start is destroyed, which empties the Ref.
bool TutorialManager::CanShowHint() const {
  return !IsShowing() && !_dragHintStart && !(_hintHand && _hintHand->IsActive());
}

void TutorialManager::ShowHandAfterTutorial(const Ref<Rect>& target) {
  if (!target || !CanShowHint()) return;
  // CanShowHint lets an inactive hint hand pass, so the old one is destroyed here before its Ref
  // is overwritten.
  DisableHandAfterTutorial();
  auto& hand = Templates::Instantiate<TutorialHand>("tutorial_hint_hand", target->GetNode());
  hand.PointAt(*target, true);
  _hintHand = hand.GetNode();
}

void TutorialManager::ShowDragHandAfterTutorial(const DragHint& hint) {
  if (!hint.From || !hint.To || !CanShowHint()) return;
  _dragHintStart = hint.From;
  _overlay->DragAtRectTransform(*hint.From, *hint.To);
}

void TutorialManager::DisableHandAfterTutorial() {
  // The overlay's hand belongs to the running step then, and a hint signal must not take it away.
  if (IsShowing()) return;
  if (_hintHand) _hintHand->Destroy();
  _dragHintStart = nullptr;
  _overlay->DisableHand();
}

}  // namespace Game::Scripts::Manager
