// What every building on the island has: an id, a cell, a picture, and the camera moves and effects about it.
#pragma once

#include "buildings/domain/state/player_building_in_map.h"
#include "world/view/selectable_object.h"

namespace Hearth::Engine {
class Pickable;
}

namespace Game::Scripts::Buildings {

class BuildingDragController;
class BuildingUIController;
class BuildingVisual;
using Vode::Building::BuildingState;

// Its node stands on the centre of its anchor cell.
class BaseBuilding : public Component, public ISelectAbleObject {
 public:
  static constexpr int NoItem = -1;
  // Seconds that the camera usually takes to reach a building.
  static constexpr float FocusSeconds = 0.3f;

  int Id = 0;
  BuildingState State = BuildingState::IDLE;
  Cell TileMapPos;
  Ref<BuildingVisual> buildingVisual;
  // These three are empty for a kind that is never dragged.
  Ref<BuildingDragController> dragController;
  Ref<BuildingUIController> uiController;
  Ref<Pickable> pickable;

  SelectAbleObjectType GetSelectAbleObjectType() const override { return SelectAbleObjectType::Building; }
  float MapDepth() const override;
  void SetBuildingState(BuildingState state) { State = state; }
  // Whether one cell of the footprint may lie there.
  virtual bool IsBuildable(Cell cell) const;

  // A tap that a character can follow up.
  virtual Task<> Select() = 0;
  // The same without the bounce; `itemId` is the product to point at, or NoItem.
  virtual Task<> SelectWithTargetItem(int itemId) = 0;
  virtual void OpenUpgradingModal() {}
  virtual void SetFreeState() = 0;

  // Ends when the camera has arrived.
  Task<> Focus(float transitionDuration, bool isZoom);
  void UnFocus();
  void ShowHintQuest();
  virtual void ShowScaleEffect(bool isScaleUp);
  void ScaleOnUpgrade();

 protected:
  void Bind(Binder& bind) override;
  void OnDestroy() override { _subscriptions.Clear(); }
  void Initialize(int id, Cell cell);
  virtual void InitSubscriber() = 0;

  // The visual's local position when it is not lifted.
  Vec2 buildingFreePosition{0};
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::Buildings
