// Runs the scripted first quests, step by step. Other views use its static functions, which are safe at any time.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "quests/domain/tutorial_service.h"
#include "quests/view/tutorial/tutorial_event.h"

namespace Game::Scripts::Tutorial {
class TutorialOverlay;
class TutorialStepController;
}  // namespace Game::Scripts::Tutorial

namespace Game::Scripts::Manager {

class TutorialManager : public Widget {
 public:
  static bool IsShowing() { return Status().IsShowing; }
  // Also true before InitializeData.
  static bool IsCompleted() { return Status().IsCompleted(); }
  template <class Payload>
  static void PublishTutorial(const Channel<Payload>& channel, std::type_identity_t<Payload> message) {
    if (IsShowing()) VodeMessenger::Publish(channel, std::move(message));
  }

  // For the main screen, once it has defined its buttons.
  static void InitializeData();
  static void TurnOnTutorial();
  static bool IsShowUITop();
  static bool IsShowUIBottom();

  // Replaces an earlier button of that key.
  static void DefineButton(const std::string& key, Rect& button);
  // Whether a tapped thing on the island may react. `buildingID` is 0 and `obstacle` null where there is none.
  static bool CheckPickCorrectItem(int buildingID, const IMapObstacle* obstacle, bool isBuildingAction);
  static void SetupBuildingID(int buildingId, bool isBuildingAction);
  static void PointToConfirmBuilding(Node& target);
  // After the tutorial: shows how food is dragged onto the table.
  static void ActiveTutorialEatFood(bool isActive);

  static void ResetTutorial();
  static void DisableTutorial();

  // Replaces the one that exists. The next InitializeData reads the player's step afresh.
  static void Spawn(Node& parent);

  // The rest is for the steps.
  Tutorial::TutorialOverlay& Overlay() const { return *_overlay; }
  // Unlocked, and not yet claimed.
  static bool CheckQuestAvailable(int questID);
  void SetupObstacle(Ref<IMapObstacle> obstacle) { _obstacle = std::move(obstacle); }
  // A target stays until its sub-step is over, because the tap that it lets through may still be refused.
  void ForgetTargets();
  void UpdateStep();

  // The quest of the step that was started last.
  int CurrentTutorialId = std::numeric_limits<int>::max();

 private:
  static constexpr int NoBuilding = -1;

  struct Live {
    Ref<TutorialManager> Manager;
  };

  static Vode::Tutorial::TutorialStatus& Status() { return Vode::Tutorial::TutorialStatus::Current(); }
  static TutorialManager* Find() { return Singleton::Of<Live>().Manager.Get(); }
  static void SetStep(int stepIndex);

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override;
  void DoStep();
  void TurnOffTutorial();
  void AbandonSteps();
  void FollowTargetObstacle();
  void ShowHandAfterTutorial(const Ref<Rect>& target);
  void ShowDragHandAfterTutorial(const Tutorial::DragHint& hint);
  void DisableHandAfterTutorial();
  bool CanShowHint() const;

  Ref<Tutorial::TutorialOverlay> _overlay;
  std::vector<std::shared_ptr<Tutorial::TutorialStepController>> _tutorialSteps;
  Ref<IMapObstacle> _obstacle;
  int _buildingID = NoBuilding;
  // The tap must be on one of the building's buttons.
  bool _isBuildingAction = false;
  bool _isPointingAtConfirm = false;
  // A hand of its own inside the hinted view, so that it fades, is covered and ends with that view.
  Ref<Node> _hintHand;
  Ref<Rect> _dragHintStart;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::Manager

namespace Game::Scripts {
using Manager::TutorialManager;
}
