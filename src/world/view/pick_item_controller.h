// Turns touches on the island into what they mean: selecting, clearing, poking, moving a building, or walking there.
#pragma once

#include "world/view/selectable_object.h"

namespace Game::Scripts::Buildings {
class Building;
}

namespace Game::Scripts::Character {
class CharacterHint;
}

namespace Game::Scripts::Obstacles {
class Obstacle;
}

namespace Game::Scripts::Manager {

class MapManager;

// The markers that the whole island shares are its children.
class PickItemController : public Component {
 public:
  // Selects an obstacle as a tap would, reach test included; an empty reference does nothing.
  Task<> PickObstacle(Ref<Obstacles::Obstacle> obstacle);
  void ExploitCurrentSelectObstacle() { PickObstacle(_obstacle).Forget(); }

  // The next touches move and confirm this building.
  void SelectBuildingFromStore(Buildings::Building& building);
  bool IsDraggingBuilding() const;
  // Whether a modal may open by itself now.
  bool CanAutoOpenModal(bool isCanOpenInTutorial) const;

  static bool IsVisibleOnScreen(const Node& node);
  static Vec2 ScreenToWorldPoint(Vec2 screenPosition);

  Character::CharacterHint& GetCharacterHint() const;
  // Hides the markers, as the island is left.
  void Destroy();

 protected:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override { _subscriptions.Clear(); }

 private:
  // A component that implements ISelectAbleObject.
  Component* FindSelectAbleObject(Vec2 worldPoint) const;

  void OnFingerDown(Vec2 screenPosition);
  void OnInputClick(Vec2 screenPosition);
  void OnFingerUp();
  void OnPickableTransformMoved();
  void OnFinishMoveBuilding();

  // Each returns whether it took the tap.
  bool OnFoundPickAbleObject(Component& object);
  bool CheckObstacle(Obstacles::Obstacle& obstacle);
  bool CheckBuilding(const Component& building);

  Task<> PickDynamite(Ref<Obstacles::Obstacle> dynamite);
  Task<bool> CheckReach(Ref<Buildings::Building> building);
  Task<> PickBuilding(Ref<Buildings::Building> building);
  void HoldObstacle(Obstacles::Obstacle& obstacle);
  Ref<Obstacles::Obstacle> HeldObstacle() const;

  Ref<MapManager> _map;
  // The one under the finger that is down, or the one being dragged.
  Ref<Buildings::Building> _building;
  // The one selected last, and which use of that pooled object it was.
  Ref<Obstacles::Obstacle> _obstacle;
  uint32_t _obstacleGeneration = 0;
  Ref<Character::CharacterHint> _characterHint;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::Manager
