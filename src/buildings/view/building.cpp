/*
 * Ties a building on the map to its saved record and keeps picture, icons and drag controls in
 * step with it. Results of the building services reach the handlers as messages, and a handler
 * goes on only if the result's position is its own. After an upgrade step the record's Type is
 * compared with Id to choose between a new icon state and a full replacement. Owned buildings are
 * also entered in the BuildingsInMap registry, which must be undone on removal.
 */
#include "buildings/view/building.h"

#include "buildings/view/building_visual.h"
#include "buildings/view/buildings_in_map.h"
#include "buildings/view/crafting_icons.h"
#include "buildings/view/placement/building_drag_controller.h"
#include "buildings/view/placement/building_ui_controller.h"
#include "buildings/view/upgrade/world_upgrade_icon.h"
#include "engine/ui/event_system.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "world/domain/island_buildings.h"
#include "world/domain/map_utils.h"
#include "world/view/map_generator.h"

namespace Game::Scripts::Buildings {

using namespace Vode::Building;

void Building::Bind(Binder& bind) {
  BaseBuilding::Bind(bind);
  bind.Optional(_worldCraftingIconSpawner, "crafting_icons");
  bind.Optional(_worldUpgradeIcon, "upgrade_icon");
}

// The base comes first, as the rest needs the id and cell. A building not yet owned goes straight
// to dragging, with no registry entry or icons. For an owned one, SetFreeState must run before
// SetUpIcons, because it fetches the record that the upgrade icon reads.
void Building::Initialize(int id, Cell cell, bool isOwned, Source constructionSource) {
  BaseBuilding::Initialize(id, cell);
  InitializeControllers();
  IsOwned = isOwned;
  ConstructionSource = constructionSource;
  if (!isOwned) return InitializeDragging();

  SetFreeState();
  if (constructionSource == Source::Upgrade) ScaleOnUpgrade();
  Register();
  SetUpIcons();
}

void Building::InitializeControllers() {
  if (dragController) dragController->Initialize(*this);
  if (uiController) uiController->Initialize(*this);
}

void Building::InitSubscriber() {
  _subscriptions.On<BuildingStartMoveOutbound>(this, &Building::OnStartMoveBuilding);
  _subscriptions.On<BuildingCompleteMoveOutbound>(this, &Building::OnCompleteMoveBuilding);
  _subscriptions.On<BuildingCancelMoveOutbound>(this, &Building::OnCancelMoveBuilding);
  _subscriptions.On<BuildingConstructOutbound>(this, &Building::OnConstructBuilding);
  _subscriptions.On<BuildingSpeedUpOutbound>(this, &Building::OnSpeedUpBuilding);
  _subscriptions.On<BuildingMoveToStorageOutbound>(this, &Building::OnMoveBuildingToStorage);
  SubscribeStory();
}

void Building::SetUpIcons() {
  if (_worldCraftingIconSpawner) _worldCraftingIconSpawner->SetData(*this);
  SetUpUpgradeIcon();
}

void Building::SetUpUpgradeIcon() {
  // SetFreeState has just set the state to idle; taking it from the record brings back a
  // construction still under way. The record must not be null here.
  State = PlayerBuildingInMap->State;
  if (!_worldUpgradeIcon) return;
  _worldUpgradeIcon->Init(*this);
  _worldUpgradeIcon->SetActive(State == BuildingState::CONSTRUCTING);
}

void Building::SetFreeState() {
  State = BuildingState::IDLE;
  if (dragController) dragController->StopDrag();
  if (uiController) uiController->ShowUI(false);
  buildingVisual->GetNode().SetLocalPosition(buildingFreePosition);
  buildingVisual->UpdateLayer();
  // Looked up anew by cell, so a changed position gets the right record. It may be null, hence the
  // test in the next line.
  PlayerBuildingInMap = PlayerBuildingExtension::GetBuilding(TileMapPos);
  buildingVisual->SetWorking(PlayerBuildingInMap && PlayerBuildingInMap->IsCrafting());
}

void Building::OnUpgradeBuilding(const BuildingUpgradeOutbound& result) {
  if (!result.IsSuccess() || !StandsOn(result.Position)) return;
  UpdateBuilding();
  // The exchange empties the stored position, so the click that sends the player there is
  // published once and not again at the next upgrade.
  if (const auto telepoint = std::exchange(_positionTelepointPlayer, std::nullopt)) {
    VodeMessenger::Publish(Signals::ClickOnMap, {Vec3(Map::MapUtils::CellToWorldPosition(*telepoint), 0)});
  }
}

void Building::OnSpeedUpBuilding(const BuildingSpeedUpOutbound& result) {
  if (result.IsSuccess() && StandsOn(result.Position)) UpdateBuilding();
}

// If the record still has this Id, only the icon needs a change. If Id is 101 and the record says
// 102, the construction has ended and the map gets a building of type 102.
void Building::UpdateBuilding() {
  const int type = PlayerBuildingInMap->Type;
  if (type == Id) return SetUpUpgradeIcon();
  VodeMessenger::Publish(Signals::CompletedBuilding, false);
  MapManager::Instance()->mapGenerator->ReplaceBuildingInMap(type, TileMapPos);
  // With Id equal to the record's type, a further result for this cell would refresh the icon
  // instead of replacing the building again.
  Id = type;
}

void Building::OnMoveBuildingToStorage(const BuildingMoveToStorageOutbound& result) {
  // The position is tested before the result, so that a failure shows one message from the
  // building concerned and not one from each listener.
  if (!StandsOn(result.Position)) return;
  if (!result.IsSuccess()) return ToastUtils::ShowLogicCode(result.ResultCode);

  EventSystem::Current().SetEnabled(true);
  // Read before RemoveInMap, which destroys this building; the flying reward starts from here.
  const Vec2 position = GetNode().Position();
  RemoveInMap();
  VodeMessenger::Publish(Signals::ShowUIGamePlay, true);
  VodeMessenger::Publish(Signals::ShowOffWorldSpaceFlyingRewards,
                         {{{ResourceType::BUILDING_IN_MAP, Id, 1}}, position, FlyingItemData::Staged});
}

// Gives the first icon if there is one, or else the place where icons appear. Only for a building
// that has a crafting icon spawner.
Node& Building::GetTransformWorldCraftTutorial() const {
  Node& anchor = _worldCraftingIconSpawner->GetNode();
  return anchor.ChildCount() > 0 ? anchor.Child(0) : anchor;
}

Node& Building::GetTransformSpeedUpButton() const {
  return _worldUpgradeIcon ? _worldUpgradeIcon->GetSpeedUpButton() : buildingVisual->GetNode();
}

void Building::Register() { BuildingsInMap::Of(*MapManager::Instance()).AddObject(TileMapPos, this); }

void Building::Unregister() {
  auto& registry = BuildingsInMap::Of(*MapManager::Instance());
  // Another building may have been registered on this cell since, and its entry must stay.
  if (registry.GetObject(TileMapPos).Get() == this) registry.RemoveObject(TileMapPos);
}

void Building::RemoveInMap() {
  // While the map itself is being torn down there is no registry or selection left to update.
  if (MapManager::IsDestroy()) return;
  Unregister();
  // The selection is cleared while this building still exists, so that it does not outlast it.
  MapManager::Instance()->touchPicking->ClearSelection();
  SelfDestroy();
}

}  // namespace Game::Scripts::Buildings
