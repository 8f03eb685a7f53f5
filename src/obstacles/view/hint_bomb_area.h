// The one-cell footprint of a dynamite from the shop.
#pragma once

#include "buildings/view/placement/base_building_area.h"
#include "buildings/view/placement/hint_building_area.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/placed_goods.h"

namespace Game::Scripts::Obstacles {

class HintBombArea : public Buildings::HintBaseBuildingArea {
 public:
  void SetHintArea() override;
  void UpdateAreasPosition(Cell dragCell) override;
  void UpdateAreasState(Cell dragCell, Verdict onResult) override;
  void ReleaseBuildingAreas() override;
  // False while there is no area, so it can be asked before SetHintArea and after
  // ReleaseBuildingAreas.
  bool IsStartPosition(Cell cell) const override { return _buildingArea && _buildingArea->StartPosition == cell; }

 private:
  // Null until SetHintArea and again after ReleaseBuildingAreas; a repeated SetHintArea in between
  // reuses the same area.
  Ref<Buildings::BaseBuildingArea> _buildingArea;
};

}  // namespace Game::Scripts::Obstacles
