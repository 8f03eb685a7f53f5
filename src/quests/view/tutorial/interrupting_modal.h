// The base of the modals that may open in the middle of the tutorial, which stands aside until they have left.
#pragma once

#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts {

class InterruptingModal : public GameModal {
 public:
  void WillPushEnter() override {
    GameModal::WillPushEnter();
    TutorialManager::PublishTutorial(TutorialEvent::ShowModalInTutorial, true);
  }
  void DidPopExit() override { TutorialManager::PublishTutorial(TutorialEvent::ShowModalInTutorial, false); }
};

}  // namespace Game::Scripts
