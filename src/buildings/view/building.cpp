#include "buildings/view/building.h"

#include "buildings/domain/player_building_extension.h"
#include "buildings/view/building_visual.h"
#include "engine/camera/touch_picking.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Buildings {

void Building::Bind(Binder& bind) { BaseBuilding::Bind(bind); }

void Building::Initialize(int id, Cell cell, bool isOwned, Source constructionSource) {
  BaseBuilding::Initialize(id, cell);
  IsOwned = isOwned;
  ConstructionSource = constructionSource;
  if (!isOwned) return;

  SetFreeState();
  if (constructionSource == Source::Upgrade) ScaleOnUpgrade();
  MapManager::Instance()->BuildingsInMap.AddObject(cell, this);
  State = PlayerBuildingInMap->State;
}

Task<> Building::Select() {
  ShowScaleEffect(true);
  return {};
}

void Building::SetFreeState() {
  State = BuildingState::IDLE;
  buildingVisual->GetNode().SetLocalPosition(buildingFreePosition);
  buildingVisual->UpdateLayer();
  PlayerBuildingInMap = Vode::Building::PlayerBuildingExtension::GetBuilding(TileMapPos);
  buildingVisual->SetWorking(PlayerBuildingInMap && PlayerBuildingInMap->IsCrafting());
}

void Building::RemoveInMap() {
  const auto map = MapManager::Instance();
  if (!map) return;
  if (map->BuildingsInMap.GetObject(TileMapPos).Get() == this) map->BuildingsInMap.RemoveObject(TileMapPos);
  map->touchPicking->ClearSelection();
  SelfDestroy();
}

}  // namespace Game::Scripts::Buildings
