/*
 * Plays a step's sub-steps one after another. DoStep enters the current one or skips it; its
 * MoveOn calls NextToSubTutorial, which exits it, clears the hand and the targets and goes on to
 * the next, or after the last asks the manager to update the step. _isCurrent guards the
 * hand-over, so a late signal or delay cannot advance the step twice.
 */
#include "quests/view/tutorial/step_controller.h"

#include "engine/core/type_name.h"
#include "quests/view/tutorial/tutorial_overlay.h"
#include "services/domain/analytics/milestones.h"
#include "services/domain/analytics/trackers.h"

namespace Game::Scripts::Tutorial {

void TutorialStepController::TurnOnSubTutorial() {
  // Empties the list first; SetupTutorial would otherwise append a second set.
  Abandon();
  SetupTutorial();
  _subStepIndex = 0;
  DoStep();
}

void TutorialStepController::DoStep() {
  // The copied pointer keeps the sub-step alive should entering it lead to Abandon, which empties
  // the list.
  const auto subStep = _subSteps.at(_subStepIndex);
  // A skipped sub-step reaches Exit without having been entered, so its OnExit does not run, and
  // analytics do not hear of it.
  if (!TutorialManager::CheckQuestAvailable(_questId) || !subStep->IsAvailable()) return NextToSubTutorial();

  const TutorialSubStepController& entered = *subStep;
  const std::string stepName = TypeName(typeid(*this));
  const std::string subStepName = TypeName(typeid(entered));
  Singleton::Of<Manager::AppsFlyerManager>().SendTutorialEvent(stepName, subStepName, _questId);
  Singleton::Of<Manager::ByteBrewManager>().SendTutorialEvent(stepName, subStepName, _questId);
  Manager::FirebaseTutorialTracker::LogTutorial(stepName, subStepName, _questId, _subStepIndex);
  // Last, because OnEnter may call MoveOn at once and run the following sub-steps inside this
  // call.
  subStep->Enter(*this);
}

void TutorialStepController::NextToSubTutorial() {
  _subSteps.at(_subStepIndex)->Exit();
  _manager.Overlay().DisableHand();
  _manager.ForgetTargets();
  if (++_subStepIndex < std::ssize(_subSteps)) return DoStep();
  OnFinish();
  _manager.UpdateStep();
}

void TutorialStepController::Abandon() {
  for (const auto& subStep : std::exchange(_subSteps, {})) subStep->Abandon();
}

void TutorialSubStepController::Enter(TutorialStepController& step) {
  _step = &step;
  _isCurrent = true;
  OnEnter();
}

void TutorialSubStepController::Exit() {
  _subscriptions.Clear();
  // Cleared before OnExit, which thus runs once per Enter and cannot move on again.
  if (std::exchange(_isCurrent, false)) OnExit();
}

void TutorialSubStepController::Abandon() {
  _subscriptions.Clear();
  _isCurrent = false;
  _step = nullptr;
  MarkDestroyed();
}

TutorialStepController& TutorialSubStepController::Step() const {
  if (!_step) throw MissingReference();
  return *_step;
}

void TutorialSubStepController::MoveOn() {
  if (_isCurrent) _step->NextToSubTutorial();
}

Task<> TutorialSubStepController::MoveOnAfter(double seconds) {
  co_await Delay(seconds);
  MoveOn();
}

void TutorialSubStepController::MoveOnWhenQuestCompleted() {
  On(TutorialEvent::OnQuestCompleted, [this] { MoveOn(); });
}

Task<> TutorialSubStepController::PointAfter(double seconds, std::string buttonKey) {
  co_await Delay(seconds);
  if (_isCurrent) Overlay().SetButtonAvailable(buttonKey, true);
}

void TutorialSubStepController::On(const Channel<bool>& signal, std::function<void()> handler) {
  _subscriptions.On(signal, [handler = std::move(handler)](bool flag) {
    if (flag) handler();
  });
}

void TutorialSubStepController::Once(const Channel<bool>& signal, std::function<void()> handler) {
  // The flag is shared because std::function may copy the handler; a false signal does not spend
  // it.
  On(signal, [handler = std::move(handler), isSpent = std::make_shared<bool>()] {
    if (!std::exchange(*isSpent, true)) handler();
  });
}

}  // namespace Game::Scripts::Tutorial
