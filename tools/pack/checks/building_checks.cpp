/*
 * Checks the building tables against one another and against the pictures and texts they rely on.
 * CheckBuildings walks one table after another and hands each row to a check together with a
 * Subject, on which the check states what must hold. Names gives back the row it looked up and
 * Require whether its condition held, so a check can go on to dependent conditions or stop.
 * Construction rows and the rows that override them at a cell share CheckStep, so both obey the
 * same rules.
 */
#include "engine/locale/locale.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/production_tables.h"
#include "report.h"

namespace Hearth::Pack {

using namespace BuildingUtils;

namespace {

// The upgrade modal has room for this many.
constexpr size_t MostCosts = 3;

void CheckLooks(const Subject& subject, int type) {
  const auto visual = VodeLoader::GetCsv<BuildingVisualData>().GetBuildingVisualInfo(type);
  subject.HasPicture(visual.Atlas, visual.Picture);
  // A type without a name of its own falls back on the name of its origin id, so a fault is
  // possible only when the first text is empty.
  if (Locale::Text("building", fmt::format("building_name_{}", type)).empty()) {
    subject.HasText("building", fmt::format("building_name_{}", GetBuildingOriginId(type)));
  }
}

// The shop lists the first finished level of each building, and Select places the first step of its foundation: one
// without construction rows would close the shop and place nothing.
void CheckPlaceable(const Subject& subject, int type) {
  const int origin = GetBuildingOriginId(type);
  const auto* listed = VodeLoader::GetCsv<BuildingData>().dataForDisplay.Find(origin);
  // Only the row that dataForDisplay holds for the origin goes further, so a building with several
  // levels is checked once and not at each level.
  if (!listed || listed->type != type || !listed->displayable || IsDecoratorBuilding(type) || IsDynamiteInShop(type) ||
      IsBasketInShop(type)) {
    return;
  }
  subject.Require(VodeLoader::GetCsv<BuildingConstructionData>().buildingFoundationMapping.contains(origin),
                  "the shop sells {}, but it has no construction rows to be placed with", type);
}

void CheckWorkplace(const Subject& subject, int type) {
  if (IsFoundationBuilding(type) || !(IsCraftBuilding(type) || IsDiningTable(type))) return;
  subject.Names<CraftingBuildingData>(type);
  // Slot prices are looked up by origin id, so the levels of a building share one row, while the
  // crafting row above is needed for each type.
  subject.Names<CraftingSlotBuyingData>(GetBuildingOriginId(type));
  if (IsDiningTable(type)) subject.Names<DiningTableData>(type);
}

// For a construction row, and for the row that overrides one at a cell.
template <class Row>
void CheckStep(const Subject& subject, int type, const Row& row) {
  const auto* building = subject.Names<BuildingData>(type);
  // The set drops costs that compare equal: three costs of which two are equal leave a set of two,
  // and the sizes differ.
  const std::set<Resource> distinct(row.costs.begin(), row.costs.end());
  subject.Require(row.costs.size() <= MostCosts && distinct.size() == row.costs.size(),
                  "a step has at most {} costs, all different", MostCosts);
  subject.Require(!IsPassableBuilding(type) || row.timeInSeconds <= 0, "a passable building takes no time");
  subject.Require(!IsDecoratorBuilding(type) || ResourceUtils::CountItem(row.rewards) == 0,
                  "a decoration pays no experience");
  // Below 1 the step leads to no further building, so there is no next id or footprint to compare.
  if (row.typeAfterUpgrade < 1) return;

  subject.Require(row.typeAfterUpgrade == GetNextBuildingId(type), "the next id is {}", GetNextBuildingId(type));
  const auto* next = subject.Names<BuildingData>(row.typeAfterUpgrade);
  // A missing row on either side skips the comparison, which needs both pointers.
  subject.Require(!building || !next || (building->width == next->width && building->depth == next->depth),
                  "the footprint changes in the upgrade to {}", row.typeAfterUpgrade);
}

// Slots count from 0 without a gap, and the first gap ends the check because there is no slot to
// look at. With four slots and a free number of 2, slots 0 and 1 must be free and slots 2 and 3
// must not.
void CheckSlots(const Subject& subject, const CraftingSlotBuyingData::Entry& row) {
  for (int index = 0; index < std::ssize(row.slots); ++index) {
    const auto* slot = row.slots.Find(index);
    if (!subject.Require(slot, "slot {} is missing", index)) return;
    subject.Require(slot->IsFree() == (index < row.GetFreeNumber()), "the free slots come first");
  }
}

}  // namespace

void CheckBuildings(Report& report) {
  report.Each<BuildingData>([](const Subject& subject, const auto& row) {
    CheckLooks(subject, row.type);
    CheckPlaceable(subject, row.type);
    CheckWorkplace(subject, row.type);
  });
  report.Each<BuildingConstructionData>(
      [](const Subject& subject, const auto& row) { CheckStep(subject, row.type, row); });
  report.Each<BuildingPositionMapping>([](const Subject& subject, const auto& building) {
    for (const auto& [cell, row] : building.data) {
      subject.NamesIsland(row.mapId);
      subject.HasSoundRequirements(row);
      CheckStep(subject, building.type, row);
    }
  });
  report.Each<BuildingResourceData>([](const Subject& subject, const auto& row) {
    subject.Names<BuildingData>(row.type);
    subject.Require(row.regenTime > 0, "a stack takes at least a second");
    // The type after breaking matters only for a row that can break.
    if (row.canBroken) subject.Names<BuildingData>(row.typeAfterBroken);
  });
  report.Each<CraftingBuildingData>([](const Subject& subject, const auto& row) {
    subject.Names<BuildingData>(row.buildingType);
    for (const int recipe : row.craftingIds) subject.Names<CraftingItemData>(recipe);
  });
  report.Each<CraftingSlotBuyingData>(CheckSlots);
  report.Each<DecorationShopData>(
      [](const Subject& subject, const auto& row) { subject.Names<BuildingConstructionData>(row.type); });
  report.EachPlain<DecorationUnlockByQuest, BoostUpData>();
}

}  // namespace Hearth::Pack
