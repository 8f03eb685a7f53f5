// Dragging a building: it follows the finger freely, a little above the ground, while its footprint snaps to the cell
// beneath it.
#pragma once

#include <optional>

#include "engine/camera/touch_picking.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Game::Scripts::Buildings {

class Building;
class HintBaseBuildingArea;

// Needs a HintBaseBuildingArea on its node.
class BuildingDragController : public Component {
 public:
  // Where the building would be placed. For one at rest it is its cell.
  Cell DragPos;
  Ref<HintBaseBuildingArea> hintArea;

  void Initialize(Building& building);
  void StartDrag();
  void StopDrag();
  bool IsDragValid() const;

  // Takes the drag cell from where the building is now.
  void UpdateDragPosition(bool checkValidity);
  void UpdateDragCell(Cell cell, bool checkValidity);
  // The finger has moved the building, which ends the lift's tween.
  void FollowFinger();
  void MoveToNewPosition(Vec2 worldPosition);
  // Makes the drag cell the building's cell, and sets it down there.
  void SnapToTileMap(bool useTween);
  void ToOriginalPosition();

 protected:
  void Bind(Binder& bind) override;

 private:
  void PlayDragAnimation();

  Ref<Building> _building;
  // The last cell whose check has ended.
  std::optional<Cell> _lastCheckPos;
  Tween _move;
};

}  // namespace Game::Scripts::Buildings
