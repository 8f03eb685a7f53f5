/*
 * Turns the game tables and the player's holdings into rows for the four placing tabs. Buildings
 * and decorations share RowOf, which works out what may still be built, and Listed, which drops
 * and sorts. Stored decorations come from the player's inventory instead, and packs from their own
 * table. Rows are snapshots, so the counts are those at the time of building.
 */
#include "shop/view/placing_tabs.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/building_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"
#include "shop/view/building_item_view.h"
#include "shop/view/decoration_building_item_view.h"
#include "shop/view/storage_item_view.h"
#include "ui/view.h"
#include "world/domain/island_buildings.h"

namespace Game::Scripts::UI {
namespace {

using namespace Vode::Building::PlayerBuildingCountExtension;

BuildingItemData RowOf(const Csv::BuildingData::Entry& building, int limit, int owned) {
  // Never below 0: a limit of 3 with 5 owned gives 0, not -2. Listed relies on this, as it
  // compares with exactly 0.
  return {building.type, building.levelRequirement, building.questRequirement, limit, std::max(limit - owned, 0)};
}

// What has reached its limit leaves the list, so every unlocked row can be placed.
template <class Row>
std::vector<Row> Listed(std::vector<Row> rows) {
  // A locked row stays even with 0 remaining, so the player can see what will unlock it.
  std::erase_if(rows, [](const Row& row) { return row.IsUnlock() && row.remainingBuilt == 0; });
  std::stable_sort(rows.begin(), rows.end());
  return rows;
}

}  // namespace

BuildingTab::Rows BuildingTab::BuildRows() const {
  Rows rows;
  for (const auto& [origin, building] : VodeLoader::GetCsv<Csv::BuildingData>().dataForDisplay) {
    if (!building.displayable || BuildingUtils::IsDecoratorBuilding(building.type)) continue;
    rows.push_back(RowOf(building, GetBuildingLimit(building.type), CountBuildingInHome(building.type)));
  }
  return Listed(std::move(rows));
}

int BuildingTab::SelectItemById(int itemId) {
  // Rows are matched by type, so an id of a higher level is first brought down to that of level 1.
  return IndexOf(BuildingUtils::GetBuildingIdWithLevel(itemId, 1), &BuildingItemData::type);
}

DecoratorTab::Rows DecoratorTab::BuildRows() const {
  const int level = Player::Money().Level;
  Rows rows;
  for (const auto& [type, offer] : VodeLoader::GetCsv<Csv::DecorationShopData>().data) {
    const auto* building = VodeLoader::GetCsv<Csv::BuildingData>().data.Find(type);
    // A decoration needs both a building entry to describe it and a cost, because the first cost
    // is read below.
    if (!building || offer.costs.empty()) continue;
    const int owned = CountDecoration(type);
    // With a free limit of 2 and a full limit of 5, owning 1 gives a free row with 1 of 2 left.
    // Owning 2 gives a priced row with 3 of 5 left, as the free copies count towards the full
    // limit.
    const bool isFree = owned < offer.GetFreeLimit(level);
    const int limit = isFree ? offer.GetFreeLimit(level) : offer.GetLimit(level);
    rows.push_back({RowOf(*building, limit, owned), isFree, offer.costs.front()});
  }
  return Listed(std::move(rows));
}

DecoratorStorageTab::Rows DecoratorStorageTab::BuildRows() const {
  Rows rows;
  for (const auto& [type, stored] : Player::Building().BuildingInStorage) {
    // An entry may remain in storage with a number of 0, and that must not become a card.
    if (BuildingUtils::IsDecoratorBuilding(type) && stored.Number > 0) rows.push_back({type, stored.Number});
  }
  // Sorted by type so that the order does not depend on how the storage is iterated.
  std::ranges::sort(rows, {}, &StorageItemData::Type);
  return rows;
}

int DecoratorStorageTab::SelectItemById(int itemId) {
  // Finds only rows whose Type is the id of level 1, as the id asked for is reduced to that.
  return IndexOf(BuildingUtils::GetBuildingIdWithLevel(itemId, 1), &StorageItemData::Type);
}

PackTab::Rows PackTab::BuildRows() const {
  Rows rows;
  for (const auto& [type, pack] : VodeLoader::GetCsv<Csv::ItemPackData>().data) {
    const auto* item = VodeLoader::GetCsv<Csv::ItemData>().data.Find(type);
    // Unmet requirements remove a pack from the list, whereas a building would be shown locked.
    // The test for rewards keeps empty packs out.
    if (!item || pack.rewards.empty() || !PlayerRequirementUtils::IsMet(pack)) continue;
    rows.push_back({type, item->basketType, pack.rewards, pack.cost});
  }
  return rows;
}

}  // namespace Game::Scripts::UI
