/*
 * Draws one tile of a building's footprint during placement and remembers whether the building may
 * stand there. The offset from the anchor is fixed in Initialize; drags then pass the anchor's
 * cell, and the tile adds its offset.
 */
#include "buildings/view/placement/base_building_area.h"

#include <algorithm>
#include "buildings/view/base_building.h"
#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "gamedata/building_ids.h"
#include "ui/assets/scene_pool_manager.h"
#include "world/domain/map_utils.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/layer_extension.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Buildings {

void BaseBuildingArea::Read(const Attributes& read) {
  read(_validColor, "valid-color");
  read(_invalidColor, "invalid-color");
}

void BaseBuildingArea::Bind(Binder& bind) { bind(_spriteRenderer); }

void BaseBuildingArea::Initialize(BaseBuilding& building, Cell offset) {
  _baseBuilding = building;
  _localTileMapPos = offset;
  // An anchor at (4, 7) with offset (1, 0) gives (5, 7). Later drags move the node but leave this
  // as it is.
  StartPosition = building.TileMapPos + offset;
  UpdateDragPosition(building.TileMapPos);
}

void BaseBuildingArea::SetAreaStateDefaultValidWhenInit() {
  // Marked valid without asking the building.
  IsBuildable = true;
  SetVisualAvailable(true);
}

void BaseBuildingArea::UpdateDragPosition(Cell dragCell) {
  GetNode().SetPosition(Map::MapUtils::CellToWorldPosition(dragCell + _localTileMapPos));
}

void BaseBuildingArea::CheckBuildable(Cell cell) {
  // Takes the tile's own cell, with the offset already added, unlike UpdateDragPosition.
  IsBuildable = _baseBuilding->IsBuildable(cell);
  SetVisualAvailable(IsBuildable);
}

// A cell that is in the way shows through the building, whose picture would hide most of its footprint.
void BaseBuildingArea::SetVisualAvailable(bool isValid) {
  _spriteRenderer->SetColor(isValid ? _validColor : _invalidColor);
  _spriteRenderer->SetSortingLayer(LayerExtension::DraggingLayer);
  _spriteRenderer->SetSortingOrder(isValid ? -1 : 1);
}

}  // namespace Game::Scripts::Buildings
