// What every building on the island has: an id, a cell, a picture, and the camera moves and effects about it.
#pragma once

#include "buildings/domain/player_building_in_map.h"
#include "world/view/selectable_object.h"

namespace Game::Scripts::Buildings {

class BuildingVisual;
using Vode::Building::BuildingState;

// Its node stands on the centre of its anchor cell.
class BaseBuilding : public Component, public ISelectAbleObject {
 public:
  int Id = 0;
  BuildingState State = BuildingState::IDLE;
  Cell TileMapPos;
  Ref<BuildingVisual> buildingVisual;

  SelectAbleObjectType GetSelectAbleObjectType() const override { return SelectAbleObjectType::Building; }
  float MapDepth() const override;
  void SetBuildingState(BuildingState state) { State = state; }
  virtual bool IsBuildable(Cell cell) const;

  // A tap that a character can follow up.
  virtual Task<> Select() = 0;
  virtual void SetFreeState() = 0;

  // Ends when the camera has arrived.
  Task<> Focus(float transitionDuration, bool isZoom);
  void UnFocus();
  virtual void ShowScaleEffect(bool isScaleUp);
  void ScaleOnUpgrade();

 protected:
  void Bind(Binder& bind) override;
  void Initialize(int id, Cell cell);

  // The visual's local position when it is not lifted.
  Vec2 buildingFreePosition{0};
};

}  // namespace Game::Scripts::Buildings
