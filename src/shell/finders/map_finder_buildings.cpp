// MapFinder's searches for buildings, workshops and fields.
#include <algorithm>

#include "buildings/domain/state/player_building_inventory.h"
#include "buildings/view/building.h"
#include "buildings/view/buildings_in_map.h"
#include "gamedata/building_ids.h"
#include "gamedata/item_ids.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/items/item_limits.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "shell/finders/map_finder.h"
#include "shell/finders/source_finders.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/domain/island_buildings.h"
#include "world/domain/map_utils.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Manager {
namespace {

using Buildings::Building;
using namespace BuildingUtils;

// A foundation counts as what it will become.
int FinishedId(int id) { return IsFoundationBuilding(id) ? GetBuildingIdWithLevel(id, 1) : id; }

// A foundation is looked up as its level 1 building. A building without a crafting row, or a
// recipe id without a row, simply does not match.
bool HasRecipeFor(int buildingId, int itemId) {
  const auto* workshop = VodeLoader::GetCsv<Csv::CraftingBuildingData>().data.Find(FinishedId(buildingId));
  return workshop && std::ranges::any_of(workshop->craftingIds, [itemId](int craftingId) {
           const auto* recipe = VodeLoader::GetCsv<Csv::CraftingItemData>().data.Find(craftingId);
           return recipe && recipe->itemType == itemId;
         });
}

// The order of the tests decides: spending leads to a dining table, a plant to a field, and food
// to a kitchen, while other items may come from any building with the recipe. FOOD_COOK skips the
// field test, so a plant that is cooked is still sought in a kitchen.
bool Serves(int buildingId, int itemId, int questType) {
  if (questType == QuestType::RESOURCE_SPEND) return IsDiningTable(buildingId) && HasRecipeFor(buildingId, itemId);
  if (questType != QuestType::FOOD_COOK && ItemUtils::IsPlantItem(itemId)) return IsField(buildingId);
  const bool needsKitchen = questType == QuestType::FOOD_COOK || ItemUtils::IsFood(itemId);
  return (!needsKitchen || IsKitchenBuilding(buildingId)) && HasRecipeFor(buildingId, itemId);
}

// Needs a record whose number is 0; a food with no record at all does not count as run out.
bool HasRunOutOf(int foodId) {
  return std::ranges::any_of(Player::Item().GetFood(),
                             [foodId](const PlayerItem& food) { return food.Type == foodId && food.Number == 0; });
}

bool MayBuildAnother(int id) {
  using namespace Vode::Building::PlayerBuildingCountExtension;
  // Strictly below the limit: with a limit of 3, a count of 2 allows another and a count of 3 does
  // not.
  return CountBuilding(Map::CurrentIsland::Id(), id) < GetBuildingLimit(id);
}

// Decorations have a shop list of their own; other buildings are sold only where the building table lists them.
bool IsSoldInShop(int id) {
  if (IsDecoratorBuilding(id)) return true;
  const auto* row = VodeLoader::GetCsv<Csv::BuildingData>().dataForDisplay.Find(GetBuildingOriginId(id));
  return row && row->displayable;
}

int ShopTabOf(int id) {
  if (!IsDecoratorBuilding(id)) return ShopTabCategory::BUILDING;
  // A decoration that the player already has in storage is offered from there rather than for
  // sale.
  return Player::Building().CountBuildingInStorage(id) > 0 ? ShopTabCategory::DECORATOR_STORAGE
                                                           : ShopTabCategory::DECORATOR;
}

}  // namespace

Ref<Building> MapFinder::GetBuildingInMapByItemId(int itemId, int questType) const {
  // Food that has run out cannot be served, so the search turns from the dining table to the
  // kitchen that makes it.
  if (questType == QuestType::RESOURCE_SPEND && HasRunOutOf(itemId)) questType = QuestType::RESOURCE_EARN;
  return FirstBuilding([=](const Building& building) { return Serves(building.Id, itemId, questType); });
}

Ref<Building> MapFinder::GetDinnerTableInMap() const {
  return FirstBuilding([](const Building& building) { return IsDiningTable(building.Id); });
}

Task<int> MapFinder::BuildingConstruct(int id, std::optional<Cell> cell) {
  // A quest for a field always wants one more.
  const Ref<Building> building = FirstBuilding([=](const Building& candidate) {
    // Origin ids ignore the level: a level 1 building is found when level 3 is wanted, and
    // OpenFoundBuilding then offers the upgrade.
    return !IsField(id) && GetBuildingOriginId(candidate.Id) == GetBuildingOriginId(id) &&
           (!cell || candidate.TileMapPos == *cell);
  });
  if (!building) co_return co_await OfferInShop(id);

  co_await building->Focus(FindFocusSeconds, false);
  // The building may have gone while the camera moved, hence the test. Opening it is not awaited,
  // so success can be reported before its modal is up.
  if (building) OpenFoundBuilding(building, id).Forget();
  co_return LogicCode::SUCCESS;
}

Task<> MapFinder::OpenFoundBuilding(Ref<Building> building, int wantedId) {
  const auto answer = co_await _mapManager->characterMgr->CheckReachAbility(wantedId, building->TileMapPos);
  if (building && answer.reachable) {
    // With level 3 wanted, a level 3 building is selected and a level 2 one gets its upgrade
    // modal, unless it is still under construction. The hint below appears even when the building
    // cannot be reached.
    if (GetBuildingLevel(building->Id) >= GetBuildingLevel(wantedId)) {
      co_await building->SelectWithTargetItem(Building::NoItem);
    } else if (building->State != Buildings::BuildingState::CONSTRUCTING) {
      building->OpenUpgradingModal();
    }
  }
  if (building) building->ShowHintQuest();
}

Task<int> MapFinder::OfferInShop(int id) {
  // The shop is given the foundation's id, not the finished building's; a building with no
  // foundation listed cannot be offered.
  const int* first =
      VodeLoader::GetCsv<Csv::BuildingConstructionData>().buildingFoundationMapping.Find(GetBuildingOriginId(id));
  if (!first) co_return LogicCode::INVALID_INPUT_DATA;

  if (Map::MapUtils::IsHomeMap(Map::CurrentIsland::Id())) {
    // The shop would open on a list without it, and the find would seem to have led somewhere.
    if (!IsSoldInShop(*first)) co_return LogicCode::MAP_OBJECT_NOT_FOUND;
    co_await UiExtension::OpenModal(ModalKeys::Shop, {ShopTabOf(*first), *first});
  } else {
    // Away from the home island nothing is offered here: the player is sent there, and that counts
    // as a success.
    ToastUtils::Show(LocalizationUtils::GetCommon("You_may_need_to_go_home"));
    UiExtension::OpenModalIsland(Map::MapConstant::HOME_MAP_ID);
  }
  co_return LogicCode::SUCCESS;
}

Task<int> MapFinder::CraftingItem(int resourceId, int questType) {
  if (const auto building = GetBuildingInMapByItemId(resourceId, questType)) {
    OpenFoundWorkshop(building, resourceId).Forget();
    co_return LogicCode::SUCCESS;
  }
  for (const auto& [origin, row] : VodeLoader::GetCsv<Csv::BuildingData>().dataForDisplay) {
    // Reached only when no building on the island serves the item. The first kind in the table
    // that would serve it and is still below its limit is taken; later ones are not compared.
    if (!Serves(row.type, resourceId, questType) || !MayBuildAnother(row.type)) continue;
    co_return co_await BuildingConstruct(FinishedId(row.type));
  }
  co_return LogicCode::ITEM_NOT_FOUND;
}

Task<> MapFinder::OpenFoundWorkshop(Ref<Building> building, int itemId) {
  const auto answer = co_await _mapManager->characterMgr->CheckReachAbility(building->Id, building->TileMapPos);
  // Each wait may outlast the building, so it is tested again every time. An unreachable workshop
  // is still shown and hinted at, but not opened.
  if (building) co_await building->Focus(FindFocusSeconds, answer.reachable);
  if (building && answer.reachable) co_await building->SelectWithTargetItem(itemId);
  if (building) building->ShowHintQuest();
}

Task<int> MapFinder::FindField(int plantId, bool isToClaim) {
  // Claiming looks for a field with this plant, planting for an empty one. With no such field, the
  // search goes on as one for a new field.
  const Ref<Building> field = FieldFinder::FindField(isToClaim ? plantId : FieldFinder::Empty);
  if (!field) co_return co_await BuildingConstruct(FIELD_ID);
  const bool hasCrop = static_cast<bool>(field->PlayerBuildingInMap->GetFirstCraft());
  // A field with a crop is simply selected; one without is opened with the plant as the item to
  // choose.
  co_await (isToClaim && hasCrop ? field->Select() : field->SelectWithTargetItem(plantId));
  co_return LogicCode::SUCCESS;
}

void MapFinder::UpdateBuildingCraftState(Cell buildingPosition) {
  // The cell may hold no building by the time the message arrives.
  const auto building = BuildingsInMap::Of(*_mapManager).GetObject(buildingPosition);
  // A job can end, or be claimed, while its workshop is being dragged or upgraded.
  if (building && building->State == Buildings::BuildingState::IDLE) building->SetFreeState();
}

}  // namespace Game::Scripts::Manager
