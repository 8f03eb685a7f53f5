// A tutorial step belongs to one quest and plays its sub-steps in turn. A sub-step points at something and waits for a
// signal. Their class names are what analytics receive.
#pragma once

#include <memory>
#include <vector>

#include "quests/view/tutorial/tutorial_manager.h"

namespace Game::Scripts::Tutorial {

class TutorialSubStepController;

class TutorialStepController {
 public:
  TutorialStepController(TutorialManager& manager, int questId) : _manager(manager), _questId(questId) {}
  virtual ~TutorialStepController() = default;

  int QuestId() const { return _questId; }
  TutorialManager& GetManager() const { return _manager; }
  virtual bool IsAvailable() const { return TutorialManager::CheckQuestAvailable(_questId); }

  // Always from the first sub-step: only the step is saved, and the sub-steps skip what has been done.
  void TurnOnSubTutorial();
  void NextToSubTutorial();
  // Silences the sub-steps, and ends what they are waiting for.
  void Abandon();

 protected:
  // Adds the sub-steps.
  virtual void SetupTutorial() = 0;
  virtual void OnFinish() {}

  template <class SubStep, class... Args>
  void Add(Args... args) {
    _subSteps.push_back(std::make_shared<SubStep>(args...));
  }

 private:
  void DoStep();

  TutorialManager& _manager;
  int _questId;
  int _subStepIndex = 0;
  std::vector<std::shared_ptr<TutorialSubStepController>> _subSteps;
};

class TutorialSubStepController : public Object {
 public:
  // Beyond its quest being available, which every sub-step needs.
  virtual bool IsAvailable() const { return true; }

  void Enter(TutorialStepController& step);
  void Exit();
  void Abandon();

 protected:
  virtual void OnEnter() = 0;
  virtual void OnExit() {}

  // These three throw MissingReference once the sub-step has been abandoned, which ends its tasks quietly.
  int QuestId() const { return Step().QuestId(); }
  TutorialManager& GetManager() const { return Step().GetManager(); }
  TutorialOverlay& Overlay() const { return GetManager().Overlay(); }

  // Does nothing once this sub-step is over.
  void MoveOn();
  Task<> MoveOnAfter(double seconds);
  void MoveOnWhenQuestCompleted();
  // Unless the sub-step is over by then.
  Task<> PointAfter(double seconds, std::string buttonKey);

  // Until the sub-step is over, for each time that the flag is true.
  void On(const Channel<bool>& signal, std::function<void()> handler);
  // For the first time only.
  void Once(const Channel<bool>& signal, std::function<void()> handler);

  SubscriptionBag _subscriptions;

 private:
  TutorialStepController& Step() const;

  TutorialStepController* _step = nullptr;
  bool _isCurrent = false;
};

}  // namespace Game::Scripts::Tutorial
