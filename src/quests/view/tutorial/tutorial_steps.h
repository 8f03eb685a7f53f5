// The tutorial's script. The player's saved step is a position in this list.
#pragma once

#include "quests/view/tutorial/step_controller.h"

namespace Game::Scripts::Tutorial {

// The main screen shows its counters after the first of these quests, and its buttons after the second.
inline constexpr int QuestBeforePlayerInfo = 100100100;
inline constexpr int QuestBeforeGamePlay = 100100200;

std::vector<std::shared_ptr<TutorialStepController>> CreateTutorialSteps(TutorialManager& manager);

}  // namespace Game::Scripts::Tutorial
