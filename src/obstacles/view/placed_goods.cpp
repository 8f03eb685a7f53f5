/*
 * Lets shop goods use the dragging and placement of buildings. Initialize prepares the drag, and
 * SetDown ends it by fixing the goods to the map and returning them to the idle state.
 */
#include "obstacles/view/placed_goods.h"

#include "buildings/view/building_visual.h"
#include "buildings/view/placement/building_drag_controller.h"
#include "buildings/view/placement/building_ui_controller.h"
#include "buildings/view/spend_money_view.h"
#include "gamedata/tables/item_tables.h"
#include "ui/assets/sprite_utils.h"
#include "world/domain/current_island.h"
#include "world/domain/state/resource_basket.h"
#include "world/domain/tile_rules.h"
#include "world/view/map_generator.h"

namespace Game::Scripts::Obstacles {

// The controllers are set up before InitializeDragging, and ownership and source are stored by
// then too.
void PlacedGoods::Initialize(int id, Cell cell, bool isOwned, Source constructionSource) {
  BaseBuilding::Initialize(id, cell);
  InitializeControllers();
  IsOwned = isOwned;
  ConstructionSource = constructionSource;
  InitializeDragging();
}

bool PlacedGoods::IsBuildable(Cell cell) const { return TileUtils::IsWalkable(cell); }

void PlacedGoods::SetFreeState() {
  State = Buildings::BuildingState::IDLE;
  dragController->StopDrag();
  uiController->ShowUI(false);
  buildingVisual->GetNode().SetLocalPosition(buildingFreePosition);
  buildingVisual->UpdateLayer();
}

// Selecting only plays the bounce, so there is nothing to wait for.
Task<> PlacedGoods::Select() {
  ShowScaleEffect(true);
  return {};
}

void PlacedGoods::SetDown() {
  _subscriptions.Clear();
  IsOwned = true;
  // Snaps to the grid while the drag is still on; SetFreeState then stops it and hides the
  // placement controls.
  dragController->SnapToTileMap(true);
  SetFreeState();
  ReleaseUISystem();
}

}  // namespace Game::Scripts::Obstacles
