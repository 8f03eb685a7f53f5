// What a tap and a long tap on a building do.
#include "buildings/domain/building_requirements.h"
#include "buildings/view/building.h"
#include "buildings/view/placement/building_ui_controller.h"
#include "ui/view.h"
#include "world/domain/current_island.h"

namespace Game::Scripts::Buildings {
namespace {

using LocalizationUtils::GetCommon;
using Map::CurrentIsland;

// Empty when the building may be moved. The first reason that applies is the one given:
// construction, then crafting, then items waiting to be collected. Callers must test for a record
// first, as it is read without a check.
std::optional<std::string> ReasonNotToMove(const Building& building) {
  const auto& record = *building.PlayerBuildingInMap;
  if (building.State == BuildingState::CONSTRUCTING) return GetCommon("Cannot_move_while_constructing");
  if (record.IsCrafting()) return LocalizationUtils::GetLogicCode(LogicCode::BUILDING_ALREADY_CRAFTING);
  if (record.BuildingResource.IsCanClaim()) return GetCommon("Need_get_item_first");
  return std::nullopt;
}

}  // namespace

Task<> Building::Select() {
  ShowScaleEffect(true);
  return SelectWithTargetItem(NoItem);
}

Task<> Building::SelectWithTargetItem(int itemId) {
  // A building that is being dragged or constructed ignores the tap.
  if (State != BuildingState::IDLE) return {};
  if (BuildingUtils::IsFoundationBuilding(Id)) return OpenDefaultModal();
  if (BuildingUtils::IsCraftBuilding(Id)) return OpenCraftingModal(itemId);
  // The order of these tests decides. A building that crafts has opened its crafting by now,
  // whatever its level. Of the rest, one that can still rise opens the default modal, and so does
  // a passable one even at its top level; others only show their notification.
  if (!BuildingUtils::IsBuildingMaxLevel(Id) || BuildingUtils::IsPassableBuilding(Id)) return OpenDefaultModal();
  ShowMaxLevelNotification();
  return {};
}

Task<> Building::OpenDefaultModal() {
  const auto construction = BuildingDataUtils::GetConstruction(Id, CurrentIsland::Id(), TileMapPos);
  // At the end of its chain the story has nothing more to unlock.
  if (!construction || construction->typeAfterUpgrade < 1) return {};

  const int next = construction->typeAfterUpgrade;
  const std::string heading = LocalizationUtils::GetBuilding(Id) + "\n";
  // Both requirements are asked for the next type, not the present one. Only the first obstacle is
  // shown: a next type without a row in the table, then the level, then the quest.
  const auto level = BuildingDataUtils::GetLevelRequirement(next, CurrentIsland::Id(), TileMapPos);
  if (!VodeLoader::GetCsv<Csv::BuildingData>().data.Find(next)) {
    ToastUtils::Show(GetCommon("Require_quest_complete"));
  } else if (!level.IsMet) {
    ToastUtils::Show(heading + GetCommon("Require_level_x", level.Value));
  } else if (!BuildingDataUtils::GetQuestRequirement(next, CurrentIsland::Id(), TileMapPos).IsMet) {
    ToastUtils::Show(heading + GetCommon("Require_quest_complete"));
  } else {
    OpenUpgradingModal();
  }
  return {};
}

void Building::OpenUpgradingModal() {
  // Tested here too, because this can be called without passing through OpenDefaultModal.
  if (!BuildingUtils::IsBuildingEnoughLevel(Id, CurrentIsland::Id(), TileMapPos)) {
    return ToastUtils::ShowLogicCode(LogicCode::PLAYER_LEVEL_NOT_ENOUGH);
  }
  UiExtension::OpenModal(ModalKeys::UpgradeBuilding, {std::vector{PlayerBuildingInMap}, PlayerBuildingInMap}).Forget();
}

Task<> Building::OpenCraftingModal(int itemId) {
  co_await Focus(FocusSeconds, true);
  // An upgrade that finishes during the camera's move replaces this object, and the modal must not
  // be opened for the old one.
  if (IsDestroyed()) co_return;
  PlayerBuildingInMap->SetCraftingSlotNumber();
  co_await UiExtension::OpenModal(ModalKeys::Crafting, {Ref<Building>(this), itemId});
}

Task<bool> Building::SelectCraftingRecommend(int craftingId) {
  if (!BuildingUtils::IsCraftBuilding(Id)) co_return false;
  // Unlike OpenCraftingModal, this leaves the camera where it is.
  co_await UiExtension::OpenModal(ModalKeys::Crafting, {Ref<Building>(this), craftingId});
  co_return true;
}

void Building::ShowMaxLevelNotification() { ToastUtils::ShowBuildingInfo(Id); }

bool Building::IsCanLongTap() const { return PlayerBuildingInMap && !ReasonNotToMove(*this); }

void Building::OnLongTap(float progress) {
  if (!uiController || !PlayerBuildingInMap) return;
  // The reason is looked up only when the hold is complete. A progress of 0.4 goes straight to the
  // controller; 1 on a building that is crafting takes the hint away and shows why; -1 takes it
  // away without a word.
  const auto refusal = progress >= 1 ? ReasonNotToMove(*this) : std::nullopt;
  if (progress >= 0 && !refusal) return uiController->OnLongTap(progress);
  uiController->CancelHintMove();
  if (refusal) ToastUtils::Show(*refusal);
}

void Building::OnFingerUp() {
  if (uiController) uiController->OnFingerUp();
}

}  // namespace Game::Scripts::Buildings
