// Runs the scripted first quests, step by step. Other views use its static functions, which are safe at any time.
#pragma once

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
  static bool CheckPickCorrectItem(int buildingID, const Component* obstacle, bool isBuildingAction);
  static void SetupBuildingID(int buildingId, bool isBuildingAction);
  static void PointToConfirmBuilding(Node& target);
  // After the tutorial: shows how food is dragged onto the table.
  static void ActiveTutorialEatFood(bool isActive);

  static void ResetTutorial();
  static void DisableTutorial();

 private:
  static Vode::Tutorial::TutorialStatus& Status() { return Vode::Tutorial::TutorialStatus::Current(); }
};

}  // namespace Game::Scripts::Manager

namespace Game::Scripts {
using Manager::TutorialManager;
}
