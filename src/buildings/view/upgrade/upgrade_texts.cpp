/*
 * Composes the three texts for a building's next step from its current type id and the id that
 * follows it. GetUpgradeTexts treats broken buildings apart; for the others NameLine describes the
 * present state and InfoLine compares the table rows of both ids. A missing row or a value that
 * does not rise leads to an empty line rather than an error.
 */
#include "buildings/view/upgrade/upgrade_texts.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/domain/state/player.h"
#include "ui/assets/localization_utils.h"

namespace Game::Scripts::Buildings {
namespace {

using namespace BuildingUtils;
using LocalizationUtils::GetCommon;
using LocalizationUtils::GetGameUI;

// Empty unless the value rises.
std::string RiseLine(const std::string& caption, int64_t from, int64_t to) {
  // From 20 to 25 gives a line with both numbers; from 20 to 20 gives none.
  return to > from ? GetCommon("Rise_x_y_z", {caption, from, to}) : "";
}

std::string CraftingLine(int after) {
  const auto* row = VodeLoader::GetCsv<Csv::CraftingBuildingData>().data.Find(after);
  // Only the row of the next id counts here, so the line tells the whole bonus after the upgrade
  // and not the gain.
  if (!row || row->bonusSpeed <= 0) return {};
  // The bonus is a fraction: 0.15 is shown as "15%", without trailing zeros.
  return GetCommon("Caption_number_x_y",
                   {GetGameUI("Reduce_crafting_time"), fmt::format("{:g}%", row->bonusSpeed * 100)});
}

// For a cap of the player's, to which each building adds its `bonus`.
std::string CapLine(const std::string& caption, int64_t cap, int Csv::BuildingData::Entry::* bonus, int type,
                    int after) {
  const auto& buildings = VodeLoader::GetCsv<Csv::BuildingData>().data;
  const auto* current = buildings.Find(type);
  const auto* next = buildings.Find(after);
  // The cap already includes this building's current bonus, so only the difference is added: a cap
  // of 500 with bonuses of 100 now and 150 next rises to 550.
  return current && next ? RiseLine(caption, cap, cap + next->*bonus - current->*bonus) : "";
}

std::string InfoLine(int type, int after) {
  // Crafting and storage buildings return early, so the energy cap is considered only for the
  // remaining types.
  if (IsCraftBuilding(type)) return CraftingLine(after);
  if (IsStorageBuilding(type)) {
    return CapLine(GetGameUI("Increase_storage_cap"), Player::Building().GetInventoryLimit(),
                   &Csv::BuildingData::Entry::buildingMaxStorageBonus, type, after);
  }

  const std::string energy = CapLine(GetCommon("Increase_max_energy"), Player::Building().GetEnergyLimit(),
                                     &Csv::BuildingData::Entry::buildingMaxEnergyBonus, type, after);
  const auto& tables = VodeLoader::GetCsv<Csv::DiningTableData>().data;
  const auto* table = tables.Find(type);
  const auto* nextTable = tables.Find(after);
  if (!IsDiningTable(type) || !table || !nextTable) return energy;
  const std::string dishes = RiseLine(GetGameUI("Dish_space"), table->slotLimit, nextTable->slotLimit);
  return dishes.empty() || energy.empty() ? dishes : energy;
}

std::string NameLine(int type) {
  if (!IsFoundationBuilding(type)) {
    return LocalizationUtils::GetBuilding(type) + "\n" + GetCommon("Level_x", GetBuildingLevel(type));
  }
  // A foundation shows its step out of the number listed for its origin id, such as "2/3", in
  // place of a level.
  const auto& steps = VodeLoader::GetCsv<Csv::BuildingConstructionData>().buildingConstructingLevels;
  return GetCommon("Caption_number_x_y",
                   {GetCommon("foundation"),
                    fmt::format("{}/{}", GetFoundationLevel(type), steps.GetOrDefault(GetBuildingOriginId(type)))});
}

}  // namespace

UpgradeTexts GetUpgradeTexts(int type, int typeAfterUpgrade) {
  if (IsBrokenBuilding(type))
    return {NameLine(type), GetGameUI("Repair_broken_house"), GetGameUI("Repair_for_rewards")};
  // The level comes from the current id, so a building at level 3 announces level 4.
  return {NameLine(type), GetCommon("Upgrade_to_level_x", GetBuildingLevel(type) + 1),
          InfoLine(type, typeAfterUpgrade)};
}

}  // namespace Game::Scripts::Buildings
