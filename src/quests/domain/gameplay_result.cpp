/*
 * Translates the results of other features into deeds that quests can count. Subscribe pairs each
 * result type with a small function that builds its deeds, and Forward wraps that function in a
 * bus subscription which hands the listener a GameplayResult. The order of the facts in a deed
 * matters, because they are compared by position with a target's four requirements. A result may
 * give no deed, one or several, and the listener is called in each case.
 */
#include "quests/domain/gameplay_result.h"

#include "buildings/domain/messages.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/quest_tables.h"
#include "kernel/domain/messages.h"
#include "minigames/domain/games/messages.h"
#include "obstacles/domain/dynamite_explode_result.h"
#include "obstacles/domain/messages.h"
#include "orders/domain/board/messages.h"
#include "orders/domain/merchants/messages.h"
#include "production/domain/crafting/messages.h"
#include "production/domain/fields/messages.h"
#include "production/domain/state/player_building_craft.h"
#include "world/domain/current_island.h"
#include "world/domain/messages.h"

namespace Com::Orvan::Vode::Quest {

namespace {

using namespace QuestType;
using DeedList = std::vector<Deed>;

// Sets only the first fact, so a target's other three requirements are not read.
DeedList One(int questType, int key) { return {Deed{questType, {key}}}; }

template <class Source>
DeedList Amounts(int questType, const std::vector<Resource>& amounts, Source source) {
  DeedList deeds;
  for (const Resource& amount : amounts) {
    // One deed for each resource, with the source as the third fact, so a target can ask for goods
    // from one source only. Costs of 5 of item 7 and 20 of item 9 give two deeds, with amounts 5
    // and 20.
    deeds.push_back(
        {questType, {amount.resourceType, amount.resourceId, static_cast<int>(source)}, amount.resourceNumber});
  }
  return deeds;
}

Deed AtCell(int questType, int type, Cell cell) {
  // The results carry no island, so the current one is added as the fourth fact; without it, equal
  // cells on two islands could not be told apart.
  return {questType, {type, cell.x, cell.y, OutboundExtension::GetMapId()}};
}

template <class Result>
DeedList OfBuilding(int questType, const Result& result) {
  // A type below 1 means that there is no building to count, and gives no deed.
  return result.Type < 1 ? DeedList{} : DeedList{AtCell(questType, result.Type, result.Position)};
}

DeedList OfBlast(const Item::DynamiteExplodeResult& blast) {
  // A blast that clears three obstacles gives four deeds: one for the dynamite and three of the
  // type that clearing an obstacle by itself also gives. Both kinds of clearing therefore move the
  // same quests.
  DeedList deeds{Deed{DYNAMITE_USE, {blast.DynamiteType, blast.Position.x, blast.Position.y}}};
  for (const auto& [cell, obstacle] : blast.Obstacles) {
    deeds.push_back(AtCell(OBSTACLE_EXPLOIT, obstacle.Type, obstacle.Position));
  }
  return deeds;
}

DeedList OfSowing(const Plant::PlantStartOutbound& sowing) {
  // Sowing six fields at once is one deed with amount 6, not six deeds.
  return {Deed{PLANT_START, {sowing.ItemType}, std::ssize(sowing.Positions)}};
}

DeedList OfHarvest(const Plant::PlantClaimOutbound& harvest) {
  DeedList deeds;
  for (const Resource& crop : harvest.AllRewards) {
    // Rewards other than items are skipped. Each item entry counts as 1 whatever its
    // resourceNumber, since Amount keeps its default: an entry of 2 of item 12 adds 1 to the
    // harvest count.
    if (crop.resourceType == ResourceType::ITEM) deeds.push_back({PLANT_CLAIM, {crop.resourceId}});
  }
  return deeds;
}

// Food is crafted like anything else, so only the target's item tells the two quest types apart.
DeedList OfCraft(const Craft::CraftStartOutbound& start) {
  const auto* recipe = VodeLoader::GetCsv<Csv::CraftingItemData>().data.Find(start.Craft->CraftingId);
  // A recipe missing from the table gives item 0, and both deeds are still made.
  const int item = recipe ? recipe->itemType : 0;
  return {Deed{CRAFT_START, {item}}, Deed{FOOD_COOK, {item}}};
}

// A cancelled job's refund gives back what its start took, which is no earning: else starting and cancelling again
// and again with the same goods would collect them over and over.
DeedList Earned(const std::vector<Resource>& rewards, EarnSource source) {
  return source == EarnSource::CraftCancel ? DeedList{} : Amounts(RESOURCE_EARN, rewards, source);
}

template <class... Results>
void Forward(const std::function<void(const GameplayResult&)>& listener, auto deedsOf) {
  // Captures by value, because the subscriptions outlive this call and the listener passed to it.
  const auto forward = [=](const auto& result) {
    GameplayResult translated;
    translated.ResultCode = result.ResultCode;
    // The translators run for successes only, so they may read fields such as ExplodeResult or
    // Craft without a check. A refusal still reaches the listener, with its code and no deeds.
    if (result.IsSuccess()) translated.Deeds = deedsOf(result);
    listener(translated);
  };
  (VodeMessenger::SubscribeOutbound<Results>(forward), ...);
}

}  // namespace

void GameplayResult::Subscribe(const std::function<void(const GameplayResult&)>& listener) {
  using namespace Building;
  using namespace Merchant;
  using namespace OrderBoard;

  // The island comes from the current map, not from the result.
  Forward<Map::MapOpenOutbound>(listener, [](auto&) { return One(MAP_OPEN, OutboundExtension::GetMapId()); });
  Forward<RewardSingleAddOutbound>(listener, [](auto& r) { return Earned({r.Reward}, r.Source); });
  Forward<RewardAddOutbound>(listener, [](auto& r) { return Earned(r.Rewards, r.Source); });
  Forward<CostSingleRemoveOutbound>(listener, [](auto& r) { return Amounts(RESOURCE_SPEND, {r.Cost}, r.Source); });
  Forward<CostRemoveOutbound>(listener, [](auto& r) { return Amounts(RESOURCE_SPEND, r.Costs, r.Source); });
  // Level quests read the level itself after every result.
  Forward<PlayerLevelUpOutbound>(listener, [](auto&) { return DeedList{}; });
  Forward<Map::ObstacleExploitOutbound>(
      listener, [](auto& r) { return DeedList{AtCell(OBSTACLE_EXPLOIT, r.ObstacleType, r.Position)}; });
  Forward<BuildingConstructOutbound, BuildingSpeedUpOutbound, BuildingCompleteOutbound>(
      listener, [](auto& r) { return OfBuilding(BUILDING_CONSTRUCT, r); });
  // An upgrade that is done at once counts as construction, like a completed building; otherwise
  // only its start counts.
  Forward<BuildingUpgradeOutbound>(
      listener, [](auto& r) { return OfBuilding(r.IsDone ? BUILDING_CONSTRUCT : BUILDING_START_UPGRADE, r); });
  Forward<BuildingMoveToStorageOutbound>(listener, [](auto& r) { return OfBuilding(DECORATION_COLLECT, r); });
  Forward<Plant::PlantStartOutbound>(listener, OfSowing);
  Forward<Plant::PlantClaimOutbound>(listener, OfHarvest);
  Forward<Craft::CraftStartOutbound>(listener, OfCraft);
  Forward<Item::DynamiteShopBuyOutbound, Item::DynamiteMapBuyOutbound, Ads::AdsDynamiteViewOutbound>(
      listener, [](auto& r) { return OfBlast(*r.ExplodeResult); });
  Forward<MerchantOrderCompleteOutbound, MerchantOrderQuickCompleteOutbound>(
      listener, [](auto& r) { return One(MERCHANT_ORDER_COMPLETE, r.MerchantType); });
  Forward<MerchantCompleteOutbound>(listener, [](auto& r) { return One(MERCHANT_COMPLETE, r.MerchantType); });
  // No facts are given, so every exchange fits any target of this type, and the number of items is
  // the amount.
  Forward<Item::ItemExchangeOutbound>(listener,
                                      [](auto& r) { return DeedList{Deed{ITEM_EXCHANGE, {}, r.ItemNumber}}; });
  Forward<OrderBoardSendOutbound, OrderBoardQuickSendOutbound>(
      listener, [](auto& r) { return One(ORDER_BOARD_COMPLETE, r.OrderLevel); });
  // A lost game is still forwarded, as a success without deeds.
  Forward<MiniGame::MiniGameCompleteOutbound>(
      listener, [](auto& r) { return r.IsWin ? One(MINI_GAME_WIN, r.GameType) : DeedList{}; });
}

}  // namespace Com::Orvan::Vode::Quest
