// An obstacle on the island: a first tap selects it, a second orders it cleared, and it goes when the work is done.
#pragma once

#include <optional>

#include "foundation/signals.h"
#include "gamedata/tables/map_tables.h"
#include "obstacles/domain/messages.h"
#include "world/view/object_visual.h"
#include "world/view/selectable_object.h"

namespace Game::Scripts::Character {
class Character;
}

namespace Game::Scripts::Obstacles {

enum class ObstacleState { Free = 0, Selected = 1, Exploiting = 2, Deselect = 3, CantReach = 4 };

// Pooled: Initialize starts each use. Attributes: fx-exploit.
class Obstacle : public Component, public ISelectAbleObject {
 public:
  int Id = 0;
  Cell tileMapPos;
  // Where the working character stands; the reach test writes it.
  Cell PositionToTouch;
  Obstacles::ObstacleState ObstacleState = Obstacles::ObstacleState::Free;
  // Null for the kinds that are not cleared by hand.
  const Csv::ObstacleMaterialData::Entry* ObstacleData = nullptr;

  SelectAbleObjectType GetSelectAbleObjectType() const override { return SelectAbleObjectType::Obstacle; }
  float MapDepth() const override;
  ObjectVisual& Visual() const { return *objectVisual; }
  // Where the price bubble and the quest hint attach.
  Node& Hint() const { return *_hint; }
  // The strength that a character needs; below 1 for any.
  int Weight() const { return ObstacleData ? ObstacleData->weight : 0; }
  bool IsExploiting() const { return ObstacleState == Obstacles::ObstacleState::Exploiting; }
  bool CanSelectToExploit() const { return ObstacleState == Obstacles::ObstacleState::Free; }
  virtual bool IsEnoughCost() const;
  bool IsLockByQuest() const;

  virtual void Initialize(int id, Cell cell, Vec2 worldPosition);
  // Also starts the reveal of the fog that clearing it opened.
  void RemoveInMap();

  // A tap; `character` is the one who can reach it, or who cannot.
  virtual Task<> OnSelected(bool canReach, Ref<Character::Character> character);
  void OnDeselected() { SetState(Obstacles::ObstacleState::Deselect); }
  void CancelExploit();

  // The working character calls these as its animation begins and ends.
  void TriggerCollectObstacleMaterials() { CallLogicExploit(); }
  virtual Task<> OnFinishJobState();

  void ShowScaleEffect() { Pop(GetNode()).Forget(); }
  void Focus(float duration);

 protected:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;

  virtual void InitData();
  virtual void Exploit() { StartCharacterExploit(); }
  virtual void CallLogicExploit();
  void Select(bool canReach, const Ref<Character::Character>& character);
  void StartCharacterExploit();
  void SetFreeState(bool publish);
  // Announces it.
  void SetState(Obstacles::ObstacleState state);

  Ref<ObjectVisual> objectVisual;
  std::string fxExploit = "fx_exploit";

 private:
  Ref<Node> _hint;
  // Of the request that the work under way has sent, if that succeeded.
  std::optional<Map::ObstacleExploitOutbound> _obstacleExploitOutbound;
};

// Cannot be cleared; a tap tells its name.
class ObstacleBlockInteractable : public Obstacle {
 public:
  Task<> OnSelected(bool canReach, Ref<Character::Character> character) override;

 protected:
  void InitData() override {}
};

class ObstacleNonInteractable : public Obstacle {
 public:
  Task<> OnSelected(bool, Ref<Character::Character>) override { return {}; }

 protected:
  void InitData() override {}
};

struct ObstacleStateUpdate {
  Ref<Obstacle> Target;
  ObstacleState State{};
};

// A clearing has been shown to its end.
struct ExploitObstacleSuccess {
  Map::ObstacleExploitOutbound Result;
  // Back in its pool, but still where it stood.
  Ref<Obstacles::Obstacle> Obstacle;
  Ref<Obstacles::Obstacle> ObstacleAfterExploit;
};

}  // namespace Game::Scripts::Obstacles

namespace Com::Orvan::Vode::Signals {

// The player has ordered it cleared.
inline constexpr Channel<Ref<Game::Scripts::Obstacles::Obstacle>> ExploitObstacle{MessageType::ExploitObstacle};
inline constexpr Channel<Game::Scripts::Obstacles::ExploitObstacleSuccess> ExploitObstacleSuccess{
    MessageType::ExploitObstacleSuccess};
inline constexpr Channel<Game::Scripts::Obstacles::ObstacleStateUpdate> ObstacleStateUpdate{
    MessageType::ObstacleStateUpdate};

}  // namespace Com::Orvan::Vode::Signals
