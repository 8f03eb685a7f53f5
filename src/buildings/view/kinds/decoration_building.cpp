/*
 * Handles the tap on a decoration and the chain of placing copies. Away from the home map a tap
 * toggles the building's buttons, with _isShowingUI recording which way to go. A finished
 * construction looks for the next cell and starts another copy there.
 */
#include "buildings/view/kinds/decoration_building.h"

#include "buildings/view/placement/building_ui_controller.h"
#include "buildings/view/spend_money_view.h"
#include "gamedata/tables/building_tables.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/view/map_generator.h"

namespace Game::Scripts::Buildings {
namespace {

constexpr double ButtonSeconds = 10;

}  // namespace

Task<> DecorationBuilding::Select() {
  ShowScaleEffect(true);
  ShowBuildingName();
  // Stops the hide timer of an earlier tap, which could otherwise close buttons shown after it was
  // set.
  CancelDelayedCalls();
  if (Map::MapUtils::IsHomeMap(Map::CurrentIsland::Id())) return {};
  if (_isShowingUI) {
    HideUI();
  } else {
    _isShowingUI = true;
    uiController->ShowUI(true);
    After(ButtonSeconds, [this] { HideUI(); });
  }
  return {};
}

void DecorationBuilding::ShowBuildingName() const { ToastUtils::Show(LocalizationUtils::GetBuilding(Id)); }

void DecorationBuilding::HideUI() {
  _isShowingUI = false;
  uiController->ShowUI(false);
}

void DecorationBuilding::ReleaseUISystem() {
  // Cleared here too, so that the next tap shows the buttons instead of hiding ones already
  // released.
  _isShowingUI = false;
  Building::ReleaseUISystem();
}

void DecorationBuilding::OnConfirmBuilding() {
  const auto* row = VodeLoader::GetCsv<Csv::DecorationShopData>().data.Find(Id);
  // Shows just the first cost, and nothing for an Id without a row in the shop table.
  if (row) SpendMoneyView::Show(row->costs.front(), GetNode().Position());
}

void DecorationBuilding::OnConstructBuilding(const Vode::Building::BuildingConstructOutbound& result) {
  if (!IsOwnConstruction(result)) return;
  ConstructBuildingSuccess();
  const std::optional<Cell> next = Map::DecorationFinder::CheckDecorationSpawn(Id, TileMapPos, ConstructionSource);
  // With no next cell, or when the copy can't be made, the chain ends and the UI is released.
  if (!next || !MapManager::Instance()->mapGenerator->GenBuildingFromStore(Id, *next, ConstructionSource)) {
    ReleaseUISystem();
  }
}

}  // namespace Game::Scripts::Buildings
