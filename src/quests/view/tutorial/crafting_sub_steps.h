// The sub-steps that craft, collect and eat.
#pragma once

#include "quests/view/tutorial/building_sub_steps.h"

namespace Game::Scripts::Tutorial {

// Ends when a search finds an obstacle, not when the quest completes.
class TutorialSubStep_FindCraftingResource final : public FindResourceSubStep {
 public:
  using FindResourceSubStep::FindResourceSubStep;

 private:
  void OnEnter() override;
};

// Ends when the quest completes, not when the drag does.
class TutorialSubStep_DragCraftingItem final : public TutorialSubStepController {
 public:
  explicit TutorialSubStep_DragCraftingItem(std::string buttonKey) : _buttonKey(std::move(buttonKey)) {}

 private:
  void OnEnter() override;
  Task<> OnStartCrafting();

  // The item to drag; the slot it goes to is fixed.
  std::string _buttonKey;
};

// Finishes the running job for free.
class TutorialSubStep_SpeedUpCrafting final : public BuildingSubStep {
 public:
  using BuildingSubStep::BuildingSubStep;

 private:
  void OnEnter() override;
};

// Stays through a failed claim, until the quest completes.
class TutorialSubStep_ClaimCraftingItem final : public BuildingSubStep {
 public:
  using BuildingSubStep::BuildingSubStep;

 private:
  void OnEnter() override;
};

// Listens for the drag alone, not for the quest's completion.
class TutorialSubStep_DragFoodItem final : public TutorialSubStepController {
 private:
  void OnEnter() override;
};

// The click only clears the pointers; the quest's completion ends it.
class TutorialSubStep_EatFood final : public TutorialSubStepController {
 private:
  void OnEnter() override;
};

}  // namespace Game::Scripts::Tutorial
