// Turns touches on the island into what they mean: selecting, clearing, poking, moving a building, or walking there.
#pragma once

#include <memory>
#include <vector>

#include "world/view/map_building.h"
#include "world/view/map_obstacle.h"
#include "world/view/obstacle_markers.h"
#include "world/view/selectable_object.h"

namespace Game::Scripts::Character {
class CharacterHint;
class WorkTarget;
}  // namespace Game::Scripts::Character

namespace Game::Scripts::Obstacles {
class HintQuest;
struct ObstacleStateUpdate;
}  // namespace Game::Scripts::Obstacles

namespace Game::Scripts::Manager {

class MapManager;

// The markers that the whole island shares are its children; their code is in pick_markers.cpp, and the obstacles'
// own are IObstacleMarkers.
class PickItemController : public Component {
 public:
  // Selects an obstacle as a tap would, reach test included; an empty reference does nothing. Its price counts as put
  // up by the player only for the player's own tap.
  Task<> PickObstacle(Ref<IMapObstacle> obstacle, bool isTapped = false);
  void ExploitCurrentSelectObstacle() { PickObstacle(HeldObstacle()).Forget(); }

  // The next touches move and confirm this building.
  void SelectBuildingFromStore(IMapBuilding& building);
  // Opens the held building's crafting modal at the recipe and, if it has one, holds `building` in its place.
  Task<> SelectBuildingRecommend(Ref<IMapBuilding> building, int craftingId);
  bool IsDraggingBuilding() const;
  // Whether a building was being dragged.
  bool CancelDrag();
  // Whether a modal may open by itself now.
  bool CanAutoOpenModal(bool isCanOpenInTutorial) const;

  static bool IsVisibleOnScreen(const Node& node);
  static Vec2 ScreenToWorldPoint(Vec2 screenPosition);

  Character::CharacterHint& GetCharacterHint() const;
  Obstacles::HintQuest& GetHintQuest() const;
  // Outlines what that dynamite would clear from that cell, in place of any earlier blast.
  void DynamiteHighLightObstacles(int dynamiteId, Cell startCell);
  void ClearHighLightObstacles(bool release);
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
  void OnLongTapProgress(float progress);
  void OnFingerUp();
  void OnPickableTransformMoved();
  void OnFinishMoveBuilding();
  void OnObstacleStateChangeHandler(const Obstacles::ObstacleStateUpdate& update);

  // Each returns whether it took the tap.
  bool OnFoundPickAbleObject(Component& object);
  bool CheckActionBuilding(IMapBuildingAction& action);
  bool CheckHintObstacle(Component& hint);
  bool CheckObstacle(IMapObstacle& obstacle);
  bool CheckBuilding(const Component& building);

  // The cells of the obstacles that the blast clears, from its centre outwards; and those of them that have a view.
  static std::vector<Cell> BlastCells(int dynamiteId, Cell startCell);
  std::vector<Ref<Character::WorkTarget>> ObstaclesInBlast(int dynamiteId, Cell startCell) const;
  Task<> PickDynamite(Ref<IMapObstacle> dynamite);
  Task<bool> CheckReach(Ref<IMapBuilding> building);
  Task<> PickBuilding(Ref<IMapBuilding> building);
  Task<> LiftBuilding(Ref<IMapBuilding> building);
  void MoveBuildingToNewPosition(const Component* tapped, Vec2 worldPoint);
  void ReleaseHeldObstacle(const Ref<IMapObstacle>& next);
  void HoldObstacle(IMapObstacle& obstacle);
  Ref<IMapObstacle> HeldObstacle() const;

  Ref<MapManager> _map;
  // The one under the finger that is down, or the one being dragged.
  Ref<IMapBuilding> _building;
  // The one selected last, and which use of that pooled object it was.
  Ref<IMapObstacle> _obstacle;
  uint32_t _obstacleGeneration = 0;
  // While the player's tap selects an obstacle, which puts up its price.
  bool _isSelectingByTap = false;
  Ref<Character::CharacterHint> _characterHint;
  Ref<Obstacles::HintQuest> _hintQuest;
  // Empty while the obstacles' views are not registered.
  std::unique_ptr<IObstacleMarkers> _obstacleMarkers;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::Manager
