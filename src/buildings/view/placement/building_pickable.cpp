/*
 * Lets a node be dragged only while its Building is already in the DRAGGING state, so touching a
 * building at rest does not move it; a node without a Building and the passable types are refused.
 */
#include "buildings/view/placement/building_pickable.h"

#include "buildings/view/building.h"
#include "buildings/view/building_visual.h"
#include "buildings/view/placement/building_ui_controller.h"
#include "buildings/view/placement/hint_building_area.h"
#include "engine/scene/binder.h"
#include "gamedata/building_ids.h"
#include "world/domain/map_utils.h"

namespace Game::Scripts::Buildings {

using Map::MapUtils::CellToWorldPosition;

bool BuildingPickable::CanDrag() const {
  const Building* building = GetNode().Get<Building>();
  return building && !BuildingUtils::IsPassableBuilding(building->Id) && building->State == BuildingState::DRAGGING;
}

}  // namespace Game::Scripts::Buildings
