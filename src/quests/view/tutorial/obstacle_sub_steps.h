// The sub-steps that open a quest, lead to an obstacle and wait for it to be cleared.
#pragma once

#include "quests/view/tutorial/step_controller.h"

namespace Game::Scripts::Tutorial {

// The quest list plays the conversation and opens the quest's frame; this waits for the frame.
class TutorialSubStep_ShowConversation final : public TutorialSubStepController {
 public:
  // `isCanFind` leaves the frame open and points at its first find button, with a spotlight if `isFocus`.
  explicit TutorialSubStep_ShowConversation(bool isCanFind = false, bool isFocus = false)
      : _isCanFind(isCanFind), _isFocus(isFocus) {}

 private:
  void OnEnter() override;
  Task<> OnFinishExpandQuestView(int questId);

  bool _isCanFind, _isFocus;
};

class TutorialSubStep_AutoFindObstacle final : public TutorialSubStepController {
 public:
  explicit TutorialSubStep_AutoFindObstacle(bool isCanAutoFind) : _isCanAutoFind(isCanAutoFind) {}
  bool IsAvailable() const override { return _isCanAutoFind; }

 private:
  void OnEnter() override;

  bool _isCanAutoFind;
};

// Waits for a search to select an obstacle, then moves on and makes that the target.
class FindObstacleSubStep : public TutorialSubStepController {
 protected:
  void AwaitObstacle(double pauseSeconds, bool isFocus);

 private:
  Task<> OnFindOutObstacle(FoundObstacle found, double pauseSeconds, bool isFocus);

  bool _isFound = false;
};

class TutorialSubStep_FindQuestTarget final : public FindObstacleSubStep {
 public:
  explicit TutorialSubStep_FindQuestTarget(bool isFocus) : _isFocus(isFocus) {}

 private:
  void OnEnter() override;

  bool _isFocus;
};

// Leads through the find button of a missing resource, if `buttonKey` names one, to an obstacle that yields it.
class FindResourceSubStep : public FindObstacleSubStep {
 public:
  explicit FindResourceSubStep(std::string buttonKey) : _buttonKey(std::move(buttonKey)) {}
  bool IsAvailable() const override { return !_buttonKey.empty(); }

 protected:
  static constexpr double SettleSeconds = 0.5;

  std::string _buttonKey;
};

class TutorialSubStep_ExploitObstacle final : public TutorialSubStepController {
 private:
  void OnEnter() override { MoveOnWhenQuestCompleted(); }
};

class TutorialSubStep_OnExploitSuccess : public TutorialSubStepController {
 public:
  explicit TutorialSubStep_OnExploitSuccess(bool isCanSkip = false) : _isCanSkip(isCanSkip) {}
  bool IsAvailable() const override { return !_isCanSkip; }

 private:
  void OnEnter() override;

  bool _isCanSkip;
};

class TutorialSubStep_ClaimSalt final : public TutorialSubStep_OnExploitSuccess {};

}  // namespace Game::Scripts::Tutorial
