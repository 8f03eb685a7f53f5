/*
 * Leads from a quest's frame to an obstacle and waits until one is cleared. AwaitObstacle takes
 * the first obstacle that a search reports, and OnFindOutObstacle points at it and hands it to the
 * manager. MoveOn comes before the pointing, because moving on disables the hand and forgets the
 * targets; _step survives Exit, so Overlay() still works afterwards.
 */
#include "quests/view/tutorial/obstacle_sub_steps.h"

#include "quests/view/tutorial/tutorial_overlay.h"
#include "world/view/finders/find_utils.h"
#include "world/view/obstacle_signals.h"

namespace Game::Scripts::Tutorial {

namespace {

constexpr double ReadFrameSeconds = 1;
constexpr double PointAtObstacleSeconds = 0.6;
constexpr double AfterClearingSeconds = 1;
constexpr double OneFrame = 0.001;
constexpr Vec2 HandAboveObstacle{0, 0.5f};

}  // namespace

void TutorialSubStep_ShowConversation::OnEnter() {
  _subscriptions.On(TutorialEvent::FinishExpandQuestView, this,
                    &TutorialSubStep_ShowConversation::OnFinishExpandQuestView);
}

Task<> TutorialSubStep_ShowConversation::OnFinishExpandQuestView(int questId) {
  // Another quest's frame is closed and the subscription kept, so the wait goes on for the right
  // one.
  if (questId != QuestId()) co_return TutorialManager::PublishTutorial(TutorialEvent::CloseExpandQuestView, true);
  // Ends the subscription now, so that reopening the frame during a pause cannot start this task
  // twice.
  _subscriptions.Clear();
  // After a restart the frame may be that of the claim, with nothing left to find.
  if (!_isCanFind || !TutorialManager::CheckQuestAvailable(questId)) {
    co_await Delay(ReadFrameSeconds);
    if (IsDestroyed()) co_return;
    TutorialManager::PublishTutorial(TutorialEvent::CloseExpandQuestView, true);
    co_return MoveOn();
  }

  MoveOn();
  const std::string findButton = TutorialKey::WithId(TutorialKey::BUTTON_FIND_QUEST, 0);
  if (_isFocus) co_return co_await Overlay().FocusToButton(findButton, true);
  co_await Delay(PointAtObstacleSeconds);
  Overlay().SetButtonAvailable(findButton, true);
}

void TutorialSubStep_AutoFindObstacle::OnEnter() {
  const auto* row = VodeLoader::GetCsv<Csv::QuestData>().data.Find(QuestId());
  // First, so that the next sub-step hears what the search finds.
  MoveOn();
  if (row) FindUtils::FindTargetByEntry(*row);
}

void FindObstacleSubStep::AwaitObstacle(double pauseSeconds, bool isFocus) {
  _subscriptions.On(Signals::FindQuestTarget, [this] {
    Overlay().DisableHand();
    Overlay().RemoveButtonAvailable(TutorialKey::WithId(TutorialKey::BUTTON_FIND_QUEST, 0));
  });
  _subscriptions.On(TutorialEvent::FindOutObstacle, [=, this](const FoundObstacle& found) {
    // Later finds are ignored: a second task would aim the hand anew and replace the obstacle. The
    // flag is never reset, as each run of the step makes new sub-steps.
    if (!std::exchange(_isFound, true)) OnFindOutObstacle(found, pauseSeconds, isFocus).Forget();
  });
}

Task<> FindObstacleSubStep::OnFindOutObstacle(FoundObstacle found, double pauseSeconds, bool isFocus) {
  co_await Delay(pauseSeconds);
  MoveOn();
  if (isFocus) {
    co_await Overlay().FocusToObstacle(found.Target);
  } else {
    Overlay().PointAtTransform(*found.Target, HandAboveObstacle);
  }
  GetManager().SetupObstacle(found.Obstacle);
  Overlay().EnableBlockCanvas(false);
}

void TutorialSubStep_FindQuestTarget::OnEnter() { AwaitObstacle(OneFrame, _isFocus); }

void TutorialSubStep_OnExploitSuccess::OnEnter() {
  _subscriptions.On(Signals::ExploitObstacleSuccess, [this](const Obstacles::ExploitObstacleSuccess& cleared) {
    // A failed attempt keeps waiting. A second success within the pause changes nothing, since the
    // later MoveOn finds the sub-step over.
    if (cleared.Result.IsSuccess()) MoveOnAfter(AfterClearingSeconds).Forget();
  });
}

}  // namespace Game::Scripts::Tutorial
