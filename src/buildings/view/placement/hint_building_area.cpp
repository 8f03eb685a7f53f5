/*
 * Lays one pooled tile on each cell of a building's footprint and judges whether it may stand at
 * the drag cell. SetHintArea rents the tiles, UpdateAreasPosition moves them at once, and Check
 * waits for the reachability answer before it updates them and reports.
 */
#include "buildings/view/placement/hint_building_area.h"

#include <algorithm>

#include "buildings/view/base_building.h"
#include "buildings/view/placement/base_building_area.h"
#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "gamedata/building_ids.h"
#include "ui/assets/map_scene_pool_manager.h"
#include "world/domain/map_utils.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/layer_extension.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Buildings {

void HintBaseBuildingArea::Initialize(BaseBuilding& building) {
  _building = building;
  // Dynamite is excepted from the shared type and keeps its own id, and with it its own footprint.
  const bool isBasket = BuildingUtils::IsBasketInShop(building.Id) && !BuildingUtils::IsDynamiteInShop(building.Id);
  buildingId = isBasket ? BuildingConstant::SHOP_ITEM_PACK : building.Id;
}

BaseBuildingArea& HintBaseBuildingArea::CreateArea(Cell offset) {
  const Ref<BaseBuildingArea> area =
      MapManager::Instance()->mapScenePoolManager->Rent(BUILDING_AREA).Get<BaseBuildingArea>();
  area->Initialize(*_building, offset);
  area->SetAreaStateDefaultValidWhenInit();
  area->SetActive(true);
  return *area;
}

void HintBaseBuildingArea::ReturnAreas(std::vector<Ref<BaseBuildingArea>>& areas) {
  // The map may already be gone when this runs from OnDestroy; the tiles are then only dropped
  // from the list.
  if (const auto map = MapManager::Instance()) map->mapScenePoolManager->ReturnAll(BUILDING_AREA, areas);
  areas.clear();
}

void HintBuildingArea::SetHintArea() {
  for (const auto& area : _listBuildingArea) area->SetAreaStateDefaultValidWhenInit();
  if (_listBuildingArea.empty()) {
    // The start cells are rebuilt only together with the tiles and are not cleared when these are
    // returned, so IsStartPosition goes on answering for the last footprint laid out.
    _listStartPosition.clear();
    for (const Cell offset : Map::MapUtils::GetLocalSpace(buildingId)) {
      _listStartPosition.push_back(_listBuildingArea.emplace_back(CreateArea(offset))->StartPosition);
    }
  }
  IsAllAreasValid = true;
}

void HintBuildingArea::UpdateAreasPosition(Cell dragCell) {
  for (const auto& area : _listBuildingArea) area->UpdateDragPosition(dragCell);
}

Task<> HintBuildingArea::Check(Cell dragCell, Verdict onResult) {
  IsAllAreasValid = true;
  const auto answer = co_await MapManager::Instance()->characterMgr->CheckReachAbility(buildingId, dragCell);
  for (const auto& area : _listBuildingArea) {
    answer.reachable ? area->UpdateAreaState(dragCell) : area->SetVisualAvailable(false);
  }
  // Reachability has to be asked first: for an unreachable cell UpdateAreaState was skipped, so
  // IsBuildable may still speak of an earlier cell. For a reachable one, a single blocked tile out
  // of four makes the whole footprint invalid.
  IsAllAreasValid =
      answer.reachable && std::ranges::all_of(_listBuildingArea, [](const auto& area) { return area->IsBuildable; });
  onResult(IsAllAreasValid);
}

bool HintBuildingArea::IsStartPosition(Cell cell) const {
  return std::ranges::find(_listStartPosition, cell) != _listStartPosition.end();
}

}  // namespace Game::Scripts::Buildings
