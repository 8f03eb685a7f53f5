// A family member, a pet or an animal on the island. It turns orders into path searches, hands found paths to its
// state machine, and does the job at the obstacle it was sent to.
#pragma once

#include "world/view/selectable_object.h"

namespace Game::Scripts::AI {
class AITycoon;
}

namespace Game::Scripts::Character {
class WorkTarget;
}

namespace Game::Scripts::Character {

class CharacterAnima;
class StateMachine;

// A family character's id.
enum CharacterRole {
  Dad = 1,
  Mom = 2,
  Daughter = 3,
  Son = 4,
  GrandPa = 5,
  GrandMa = 6,
  Aunt = 7,
  Uncle = 8,
  Butler = 9,
  AuntAssistant = 10,
  AuntChef = 11,
  AuntStylist = 12,
  UncleFiance = 13,
  Cat = 50,
  LittleMonkey = 51,
};

namespace CharacterUtils {
constexpr bool IsHuman(int characterId) { return characterId < Cat; }
}  // namespace CharacterUtils

// Its node also has a CharacterAnima, an AITycoon and a state machine. Attributes: walk-velocity, run-velocity.
class Character : public Component, public ISelectAbleObject {
 public:
  // For an animal, its type.
  int Id = 0;
  // An animal's id of its record; the family has none.
  int IdOnMap = 0;
  // World units a second.
  float WalkVelocity = 2;
  float RunVelocity = 4;
  Ref<CharacterAnima> Anima;
  Ref<class StateMachine> StateMachine;
  Ref<AI::AITycoon> AStarAi;
  Ref<WorkTarget> TargetObstacle;

  SelectAbleObjectType GetSelectAbleObjectType() const override { return SelectAbleObjectType::Character; }
  float MapDepth() const override { return Position().y; }
  Vec2 Position() const { return GetNode().Position(); }
  // The last destination that a path was found to.
  Vec2 Dest() const { return _confirmedDest; }

  virtual bool CanControl() const { return _canControl; }
  // A tap on it: one who is free to move is poked.
  virtual void OnPicked();
  void GrantControl() { _canControl = true; }
  // While the family hears a conversation, those who stand idle do not wander off: whoever speaks stays where the
  // camera shows them. Each hold is let go once.
  static void HoldListeners(bool isHeld) { s_listenHolds += isHeld ? 1 : -1; }
  bool IsListening() const { return s_listenHolds > 0 && CharacterUtils::IsHuman(Id); }
  // Controllable, without a target, and not at work.
  bool CanMove() const;

  // Before it is placed.
  virtual void OnAwake();
  void OnSpawned();
  void OnUpdate(float deltaTime);

  // An order that finds no path tells the player so.
  virtual void OnClickMap(Vec2 pos, bool isOrderMove);
  void MoveToPosition(Vec2 pos, bool forceMove);
  // Does nothing while it has a target or a search is pending, which it would otherwise replace.
  void MoveToRandomPositionNearby(float range, bool isOrderMove);
  void TeleportNearbyDest();
  void TeleportToWorldPosition(Vec2 worldPosition);

  void ExploitObstacle(WorkTarget& obstacle, Vec2 posDest);
  void OnReachDestination();
  void TriggerCollectObstacleMaterials();
  void OnFinishJobState();

  virtual void SaveLocationOnMap();
  virtual void UpdateLayer();
  virtual void ShowHintQuest() {}
  Task<> Focus(float transitionDuration);
  void UnFocus();
  void CannotFindPath(Vec2 position);

 protected:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;
  // The point around which it wanders.
  virtual Vec2 WanderCenter() const { return Position(); }

 private:
  void SetDest(Vec2 destination);
  void OnPathFounded(bool isError);
  void DropTarget();

  static inline int s_listenHolds = 0;
  bool _canControl = false;
  Vec2 _confirmedDest{0};
  // The pending search was ordered, and is not the agent's own re-planning.
  bool _bySearchDest = false;
  bool _forceMove = false;
  bool _isOrderMove = false;
};

// Only turns where another would walk.
class NonMovableCharacter : public Character {
 public:
  void OnClickMap(Vec2 pos, bool isOrderMove) override;
};

}  // namespace Game::Scripts::Character
