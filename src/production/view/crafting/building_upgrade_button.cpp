/*
 * Shows whether a building can be upgraded and opens the upgrade modal, or a toast with the reason
 * against it. SetBuilding sets the look from the upgrade chain and the level requirement alone. A
 * click runs the fuller test in WhyNot, so a button that looks enabled can still answer with a
 * toast.
 */
#include "production/view/crafting/building_upgrade_button.h"

#include "buildings/domain/building_requirements.h"
#include "buildings/domain/player_building_extension.h"
#include "buildings/view/building.h"
#include "buildings/view/building_queries.h"
#include "engine/navigation/panel.h"
#include "gamedata/building_ids.h"
#include "ui/view.h"
#include "world/domain/current_island.h"

namespace Game::Scripts::Craft {
namespace {

using LocalizationUtils::GetCommon;
using LocalizationUtils::GetLogicCode;
using Map::CurrentIsland;
namespace Listing = Vode::Building::PlayerBuildingGetExtension;

constexpr Color EnabledInk{0.5f, 0.33f, 0.23f, 1};
constexpr Color DisabledInk{1, 1, 1, 1};

// Nothing for a building that has no upgrade chain.
std::optional<int> NextTypeOf(const Buildings::Building& building) {
  const auto construction = BuildingDataUtils::GetConstruction(building.Id, CurrentIsland::Id(), building.TileMapPos);
  return construction ? std::optional(construction->typeAfterUpgrade) : std::nullopt;
}

// An upgrade chain can end in a type that has no row, which is how the last level is recognised.
bool Exists(int type) { return VodeLoader::GetCsv<Csv::BuildingData>().data.contains(type); }

// Compares types, not single buildings: one crafting workshop holds back the upgrade of the others
// of its type on this island.
bool IsAnyCrafting(int type) {
  return std::ranges::any_of(Listing::GetCraftingBuilding(CurrentIsland::Id()),
                             [type](const auto& record) { return record->Type == type && record->IsCrafting(); });
}

}  // namespace

void BuildingUpgradeButton::Read(const Attributes& read) { read(_keepsCaption, "keeps-caption"); }

void BuildingUpgradeButton::Bind(Binder& bind) {
  bind(_button);
  bind(_validUpgrade, "valid");
  bind(_invalidUpgrade, "invalid");
  bind(_requireUpgradeLevel, "label");
}

void BuildingUpgradeButton::OnCreate() { AddListener(_button, this, &BuildingUpgradeButton::OnClickUpgrade); }

void BuildingUpgradeButton::SetBuilding(Ref<Buildings::Building> building) {
  _building = building;
  const auto nextType = NextTypeOf(*building);
  // Without an upgrade chain the button keeps its present look, and a click on it does nothing.
  if (!nextType) return;
  if (!Exists(*nextType)) return Show(GetCommon("Max_level"), false);
  const auto level = BuildingDataUtils::GetLevelRequirement(*nextType, CurrentIsland::Id(), building->TileMapPos);
  if (level.IsMet) return Show(GetCommon("Upgrade"), true);
  const std::string missing = GetCommon("Require_level_x", level.Value);
  // With keeps-caption the missing level goes in smaller type on a second line under "Upgrade";
  // otherwise it replaces the caption.
  Show(_keepsCaption ? fmt::format("{}\n<size=24>{}</size>", GetCommon("Upgrade"), missing) : missing, false);
}

void BuildingUpgradeButton::Show(std::string text, bool isEnabled) {
  _requireUpgradeLevel->SetText(std::move(text));
  _requireUpgradeLevel->Color = isEnabled ? EnabledInk : DisabledInk;
  _validUpgrade->SetActive(isEnabled);
  _invalidUpgrade->SetActive(!isEnabled);
}

// Gives the first obstacle found, in the order maximum level, player level, building state,
// crafting. The level is tested again because it may have changed since SetBuilding.
std::string BuildingUpgradeButton::WhyNot(int nextType) const {
  if (BuildingUtils::IsBuildingMaxLevel(_building->Id) || !Exists(nextType)) {
    return GetLogicCode(LogicCode::BUILDING_ALREADY_MAX);
  }
  const auto level = BuildingDataUtils::GetLevelRequirement(nextType, CurrentIsland::Id(), _building->TileMapPos);
  if (!level.IsMet) return GetCommon("Require_level_x", level.Value);
  // Just an idle building can be upgraded, so one that is in any other state stops here.
  if (_building->State != Buildings::BuildingState::IDLE) return GetLogicCode(LogicCode::BUILDING_STATE_INVALID);
  return IsAnyCrafting(_building->Id) ? GetLogicCode(LogicCode::BUILDING_ALREADY_CRAFTING) : "";
}

Task<> BuildingUpgradeButton::OnClickUpgrade() {
  const auto nextType = NextTypeOf(*_building);
  if (!nextType) co_return;
  if (const std::string reason = WhyNot(*nextType); !reason.empty()) co_return ToastUtils::Show(reason);
  // Taken before the wait below, so the modal opens for the building that was clicked.
  const auto record = _building->PlayerBuildingInMap;
  const auto reachable =
      co_await Listing::CheckReachabilityListBuilding(Listing::GetUpgradableBuilding(CurrentIsland::Id()));
  // Replaces the modal that contains this button instead of stacking a second one on top.
  co_await UiExtension::PopThenPushModal(ModalKeys::UpgradeBuilding, GetNode().GetInParents<Modal>(),
                                         {reachable, record});
}

}  // namespace Game::Scripts::Craft
