// The scenario language, a topic to a file. docs/scenarios.md lists it.
#pragma once

#include <string>

#include "runner.h"

namespace Hearth::Engine {
class Node;
}

namespace Hearth::Scenario {

void AddFlowCommands(Runner& runner);
void AddInputCommands(Runner& runner);
void AddKitCommands(Runner& runner);
void AddMeasureCommands(Runner& runner);
void AddMonkeyCommands(Runner& runner);
void AddSceneCommands(Runner& runner);
void AddGameCommands(Runner& runner);
void AddIslandCommands(Runner& runner);
void AddPlayCommands(Runner& runner);
void AddMiniGameCommands(Runner& runner);
void AddQuestCommands(Runner& runner);
void AddServiceCommands(Runner& runner);
void AddTutorialCommands(Runner& runner);

inline void AddCommands(Runner& runner) {
  AddFlowCommands(runner);
  AddInputCommands(runner);
  AddKitCommands(runner);
  AddMeasureCommands(runner);
  AddMonkeyCommands(runner);
  AddSceneCommands(runner);
  AddGameCommands(runner);
  AddIslandCommands(runner);
  AddPlayCommands(runner);
  AddMiniGameCommands(runner);
  AddQuestCommands(runner);
  AddServiceCommands(runner);
  AddTutorialCommands(runner);
}

// Reads the rest of a condition on a number, such as ">= 3". `what` names the number in a failure.
Check Compare(std::string what, std::function<int64_t()> measure, Words& words);
// A screen point at which a touch reaches the node of that name. Throws Failure if it is hidden or covered.
Engine::Vec2 TouchPointOf(const std::string& path);
// The visible nodes with their names and texts, one a line.
std::string DescribeTree(const Engine::Node& root);

}  // namespace Hearth::Scenario
