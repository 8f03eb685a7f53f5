/*
 * Chooses what selecting a field does from the state of its crop: an empty field opens the sowing
 * modal, a growing one its speed-up panel and a ripe one the harvest modal. The crop lives in
 * PlayerBuildingInMap, and RefreshCrop brings it up to date before IsRipe judges it. Sowing and
 * harvesting only publish a request with the field's cell.
 */
#include "production/view/fields/field.h"

#include "buildings/view/building_visual.h"
#include "gamedata/tables/production_tables.h"
#include "production/domain/fields/messages.h"
#include "production/view/fields/world_plant_info.h"
#include "production/view/lists/drop_area.h"
#include "ui/view.h"
#include "world/domain/map_utils.h"
#include "world/domain/placement_finders.h"
#include "world/view/layer_extension.h"
#include "world/view/map_generator.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::VodeField {

void Field::Bind(Binder& bind) {
  Building::Bind(bind);
  bind(_plantImage, "crop");
  bind(_worldPlantInfo, "plant_info");
}

void Field::Initialize(int id, Cell cell, bool isOwned, Source constructionSource) {
  Building::Initialize(id, cell, isOwned, constructionSource);
  // A field still to be built gets this call in OnConstructBuilding instead.
  if (isOwned) _worldPlantInfo->Init(*this);
}

void Field::SetFreeState() {
  Building::SetFreeState();
  LayerExtension::SetPlantLayer(*_plantImage, buildingVisual->Position().y);
}

bool Field::IsBuildable(Cell cell) const {
  // An owned field's own cells count as free, so its new place may overlap the present one.
  return (IsOwned && std::ranges::count(Map::MapUtils::GetSpace(Id, TileMapPos), cell) > 0) ||
         Building::IsBuildable(cell);
}

// The player is offered one field after another for as long as there is room and the limit allows.
void Field::OnConstructBuilding(const Vode::Building::BuildingConstructOutbound& result) {
  if (!IsOwnConstruction(result)) return;
  ConstructBuildingSuccess();
  if (const auto next = Map::FieldFinder::CheckFieldSpawn(Id, TileMapPos)) {
    MapManager::Instance()->mapGenerator->GenBuildingFromStore(Id, *next, Source::BuildingInShop);
  } else {
    // The UI is given back only once no further field is offered.
    ReleaseUISystem();
  }
  _worldPlantInfo->Init(*this);
}

void Field::OnLongTap(float progress) {
  // With a crop, progress 0.6 passes through unchanged, but at 1 the base class receives -1 in its
  // place and the toast explains why.
  if (progress < 1 || !HavePlant()) return Building::OnLongTap(progress);
  Building::OnLongTap(-1);
  ToastUtils::Show(LocalizationUtils::GetCommon("Need_to_harvest_first"));
}

Shared<Vode::Craft::PlayerBuildingCraft> Field::RefreshCrop() const {
  // This rules out both a missing record and an empty Crafts, either of which would break the
  // lines below.
  if (!HavePlant()) return nullptr;
  PlayerBuildingInMap->RefreshCraft(VodeLoader::GetCsv<Csv::PlantData>());
  return PlayerBuildingInMap->GetSortedCraft().front();
}

bool Field::IsRipe() const {
  const auto crop = RefreshCrop();
  return crop && crop->State == Vode::Craft::CraftState::COMPLETED;
}

Task<> Field::Select() {
  ShowScaleEffect(true);
  return SelectWithTargetItem(NoItem);
}

Task<> Field::SelectWithTargetItem(int itemId) {
  return State == Buildings::BuildingState::DRAGGING ? Task<>() : OnFieldSelect(itemId);
}

Task<> Field::OnFieldSelect(int itemId) {
  const bool isRipe = IsRipe();
  const bool isGrowing = HavePlant() && !isRipe;
  // A released item calls this method again with its id. The IsEmpty check keeps that second pass
  // from subscribing twice, and closing the modal by its button ends the arrangement.
  if (!HavePlant() && _onPointerUp.IsEmpty()) {
    _onPointerUp.On(ItemDragSignals::OnPointerUp, this, &Field::OnFieldSelect);
    _onPointerUp.On(PlantSignals::OnManualClose, [this] { _onPointerUp.Clear(); });
  }
  co_await Focus(FocusSeconds, !isGrowing);
  // The field can be destroyed while the focus is awaited, so its members are off limits until
  // this check.
  if (IsDestroyed()) co_return;
  if (isGrowing) co_return _worldPlantInfo->ShowSpeedUp();
  co_await UiExtension::OpenModal(isRipe ? ModalKeys::ClaimPlant : ModalKeys::Plant, {Ref<Building>(this), itemId});
}

void Field::OnPlanting(int plantId) const {
  VodeMessenger::PublishInbound(Plant::PlantStartInbound{.itemType = plantId, .Positions = {TileMapPos}});
}

void Field::TryClaim() const {
  if (IsRipe()) VodeMessenger::PublishInbound(Plant::PlantClaimInbound{.Positions = {TileMapPos}});
}

}  // namespace Game::Scripts::VodeField
