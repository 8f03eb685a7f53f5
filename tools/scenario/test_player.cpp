/*
 * Plays the story of the game one turn at a time until a given condition holds. PlayUntil finds
 * the next quest, and TakeTurn has Pursue turn its unfinished targets into aims, which the other
 * methods break down into trips, clearing, building and deliveries. An aim answers Met when
 * nothing is left to do for it, Acted when a move was made, and Waiting when time must pass. Acted
 * ends the turn, because what _turn holds about the island may be out of date after it. No plan
 * outlives a turn: the next one starts again from the state of the game.
 */
#include "test_player.h"

#include "buildings/domain/building_requirements.h"
#include "buildings/domain/messages.h"
#include "buildings/domain/player_building_extension.h"
#include "buildings/domain/state/player_building_in_map.h"
#include "buildings/domain/state/player_building_inventory.h"
#include "gamedata/building_ids.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"
#include "orders/domain/board/messages.h"
#include "orders/domain/board/order_board_service.h"
#include "orders/domain/board/order_board_utils.h"
#include "orders/domain/merchants/merchant_service.h"
#include "orders/domain/merchants/merchant_utils.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "world/domain/current_island.h"
#include "world/domain/player_map_utils.h"

namespace Hearth::Scenario {
namespace {

using namespace Vode;
using Map::CurrentIsland;
using Map::MapConstant::HOME_MAP_ID;
using namespace std::chrono_literals;

// Ids from this number up are left out of the story: 100899999 would still count as story,
// 100900000 does not.
constexpr int FirstSideQuest = 100900000;
// A quest that takes more is a wall, or the player is going round in circles.
constexpr int MostTurnsForAQuest = 600;

// The table lists the story in the order in which it is played.
const Csv::QuestData::Entry* NextStoryQuest() {
  // The first row not done is the current quest, even when the player has no record of it yet;
  // Pursue deals with that case.
  for (const auto& [id, row] : VodeLoader::GetCsv<Csv::QuestData>().data) {
    if (id < FirstSideQuest && !Player::Quest().IsQuestDone(id)) return &row;
  }
  return nullptr;
}

// The cell lies in the second and third requirements, which other quest types use differently, as
// RESOURCE_EARN does. Without a second requirement there is no cell: Raise then looks for a
// building by type, while ClearTarget and StoreDecoration need the cell and call value().
std::optional<Cell> CellOf(const Csv::QuestData::EntryTarget& target) {
  if (!target.TryGetRequirement(2)) return std::nullopt;
  return Cell{target.requirement2, target.requirement3};
}

}  // namespace

void TestPlayer::PlayUntil(const Check& whyNot) {
  // Counted by quest, so that a long story does not use up the limit. Turns led by the tutorial
  // count too.
  std::map<int, int> turnsByQuest;
  for (;;) {
    const bool isTutorial = _hands.FollowTutorial();
    if (!isTutorial) _hands.Settle();
    _ledger.Sample();
    // Asked before the next quest is looked up, so that a condition met by the story's last quest
    // succeeds rather than failing because the story is over.
    const auto reason = whyNot();
    if (!reason) return;
    const QuestRow* quest = NextStoryQuest();
    if (!quest) throw Failure("the story is over, but " + *reason);
    try {
      // The count goes up before it is compared, so 600 turns on one quest are allowed and the
      // 601st fails.
      if (++turnsByQuest[quest->questId] > MostTurnsForAQuest) throw Failure("it does not end");
      if (!isTutorial) TakeTurn(*quest);
    } catch (const Failure& failure) {
      throw Failure(fmt::format("quest {}: {}", quest->questId, failure.what()));
    }
  }
}

void TestPlayer::TakeTurn(const QuestRow& quest) {
  // A fresh turn drops the last one's survey and waits; a wait left over from an earlier turn
  // could otherwise be taken for the shortest.
  _turn = {.QuestIsland = quest.mapId};
  const Aim aim = Pursue(quest);
  if (aim == Aim::Met) _hands.Watch();
  if (aim == Aim::Waiting) PassTime();
}

void TestPlayer::PassTime() {
  // There must be a wait to choose from, which WaitUntil sees to by recording one before it
  // answers Waiting. With 300 seconds for energy and 120 for regrowth, 120 are skipped and the
  // next turn looks again.
  const auto [reason, seconds] =
      *std::ranges::min_element(_turn.ShortestWaits, {}, [](auto& wait) { return wait.second; });
  // Energy is reported whenever it was among the waits, even if a shorter one set the length.
  _ledger.Idle(seconds, _turn.ShortestWaits.contains(Wait::Energy));
  _hands.Skip(seconds);
  if (reason == Wait::Regrowth) _hands.ComeBack();
}

// Made at the first request and shared for the rest of the turn. It describes the island where the
// player stood at that moment, so a method that sails must end the turn before anything asks for a
// way.
const Routes& TestPlayer::Survey() {
  if (!_turn.Survey) _turn.Survey.emplace(PlayHands::Whereabouts());
  return *_turn.Survey;
}

TestPlayer::Aim TestPlayer::WaitUntil(DateTime time, Wait reason) {
  // Rounded up so that the skip does not stop just short of the time: 2.3 seconds become 3. A time
  // already past gives 0.
  const int64_t seconds = std::max(0, CeilToInt(TotalSeconds(time - TimeManager::Time())));
  // The first wait for a reason is stored as it is, and a later one replaces it only if shorter:
  // 90 and then 40 seconds leave 40.
  int64_t& shortest = _turn.ShortestWaits.try_emplace(reason, seconds).first->second;
  shortest = std::min(shortest, seconds);
  return Aim::Waiting;
}

// For aims that do not depend on one another. A waiting aim does not hold up those after it, so
// time passes only when none of them could act, and by then their waits have been recorded for
// PassTime. No aims at all count as met.
TestPlayer::Aim TestPlayer::All(const std::vector<std::function<Aim()>>& aims) {
  Aim all = Aim::Met;
  for (const auto& pursue : aims) {
    const Aim aim = pursue();
    if (aim == Aim::Acted) return aim;
    if (aim == Aim::Waiting) all = aim;
  }
  return all;
}

// For steps that build on one another: a step runs only when those before it are met in this same
// turn. They are functions so that what they look up, such as an object on an island, is not read
// until the earlier steps hold.
TestPlayer::Aim TestPlayer::InOrder(std::initializer_list<std::function<Aim()>> aims) {
  for (const auto& pursue : aims) {
    if (const Aim aim = pursue(); aim != Aim::Met) return aim;
  }
  return Aim::Met;
}

// The quest list shows, tells and claims a quest by itself, on the quest's island.
TestPlayer::Aim TestPlayer::Pursue(const QuestRow& quest) {
  using Quest::QuestState;
  const auto record = Player::Quest().Quests.GetOrDefault(quest.questId);
  const auto unlock = VodeLoader::GetCsv<Csv::QuestUnlockData>().data.GetOrDefault(quest.questId);
  if (const Aim aim = ReachLevel(unlock.levelRequirement.levelNumber); aim != Aim::Met) return aim;
  // Without a record the quest has not begun for the player, and being on its island is all that
  // can be done towards it.
  if (!record) return BeOn(quest.mapId);
  if (record->State != QuestState::DOING || record->DisplayState != Quest::QuestDisplayState::SHOW_DOING) {
    // A quest to open an island does not send the player to its own island here.
    if (quest.questType != QuestType::MAP_OPEN && BeOn(quest.mapId) == Aim::Acted) return Aim::Acted;
    if (record->State == QuestState::CONVERSATION_NOT_SEEN) _hands.OpenQuest(quest.questId);
    return Aim::Met;
  }
  std::vector<std::function<Aim()>> aims;
  for (size_t i = 0; i < quest.targets.size(); ++i) {
    // With 5 wanted and 3 done, 2 are missing. A target already reached adds no aim.
    const int64_t missing = quest.targets[i].targetNumber - record->Progresses.at(i);
    if (missing > 0) aims.push_back([&, i, missing] { return Pursue(quest, quest.targets[i], missing); });
  }
  return All(aims);
}

TestPlayer::Aim TestPlayer::Pursue(const QuestRow& quest, const Target& target, int64_t missing) {
  using namespace QuestType;
  const int subject = target.requirement1;
  switch (quest.questType) {
    case MAP_OPEN: return BeOn(subject);
    case RESOURCE_EARN: return Obtain(target.requirement2, missing);
    // Owning is asked for with the full target number, unlike earning above, which passes what is
    // still missing.
    case RESOURCE_OWN: return Have(Resource{subject, target.requirement2, target.targetNumber});
    case OBSTACLE_EXPLOIT: return ClearTarget(target);
    case BUILDING_CONSTRUCT:
      return BuildingUtils::IsField(subject) ? Place(subject) : Raise(subject, quest.mapId, CellOf(target));
    // The target names the building before its upgrade, so the type to reach is the one after it.
    case BUILDING_START_UPGRADE: return Raise(BuildingUtils::GetNextBuildingId(subject), quest.mapId, CellOf(target));
    case PLAYER_LEVEL_REACH: return ReachLevel(target.targetNumber);
    case DYNAMITE_USE: return Blast(subject);
    case PLANT_START: return Sow(subject);
    case PLANT_CLAIM: return Farm(subject, missing);
    case FOOD_COOK:
    case CRAFT_START: return Craft(subject, missing, false);
    case DECORATION_COLLECT: return StoreDecoration(CellOf(target).value());
    // Nothing is done for this target by itself; if the others are met too, TakeTurn just watches.
    case CHARACTER_UNLOCK: return Aim::Met;
    case MERCHANT_ORDER_COMPLETE: return Trade(subject);
    case ITEM_EXCHANGE: return Exchange();
    case ORDER_BOARD_COMPLETE: return FillOrder();
    default: throw Failure(fmt::format("the test player does not know quest type {}", quest.questType));
  }
}

TestPlayer::Aim TestPlayer::BeOn(int mapId) {
  if (CurrentIsland::Id() == mapId) return Aim::Met;
  _hands.Sail(mapId);
  return Aim::Acted;
}

TestPlayer::Aim TestPlayer::BeAtHome() { return BeOn(HOME_MAP_ID); }

// Clears just the first obstacle on the way. That ends the turn, and the next survey shows what
// still blocks it.
TestPlayer::Aim TestPlayer::Open(const Route& way) {
  return way.FirstObstacle ? ClearReachable(*way.FirstObstacle) : Aim::Met;
}

TestPlayer::Aim TestPlayer::Approach(Map::MapObject object) {
  const auto way = Survey().To(object);
  if (!way) throw Failure(fmt::format("no way leads to {} at {}", object.Type, object.Position));
  return Open(*way);
}

TestPlayer::Aim TestPlayer::Approach(const Building& building) {
  return Approach(Map::MapObject{building.Type, building.GetPosition()});
}

// Never answers Met: obstacles in the way go first, one a turn, and then the object itself, whose
// clearing is Acted.
TestPlayer::Aim TestPlayer::Clear(Cell position) {
  return InOrder({[&] { return Approach(CurrentIsland::State()->MapObjects.at(position)); },
                  [&] { return ClearReachable(position); }});
}

TestPlayer::Aim TestPlayer::ClearReachable(Cell position) {
  const int type = CurrentIsland::State()->MapObjects.at(position).Type;
  const Resource& cost = VodeLoader::GetCsv<Csv::ObstacleMaterialData>().data.at(type).cost;
  if (const Aim aim = InOrder({[&] { return HaveRoom(); }, [&] { return Have(cost); }}); aim != Aim::Met) return aim;
  _hands.Clear(position);
  return Aim::Acted;
}

TestPlayer::Aim TestPlayer::ClearTarget(const Target& target) {
  return InOrder({[&] { return BeOn(_turn.QuestIsland); }, [&] { return Clear(CellOf(target).value()); }});
}

TestPlayer::Aim TestPlayer::Blast(int dynamiteType) {
  const bool isHeld = PlayerResourceUtils::GetResourceNumber(ResourceType::ITEM, dynamiteType) > 0;
  // Dynamite neither held nor free to claim stops the play here, before anything is spent on it.
  if (!isHeld && !Player::DailyReward().IsDynamiteFreeClaim(dynamiteType)) throw Failure("the dynamite costs gems");
  _hands.Blast(dynamiteType, Survey().BestSite(dynamiteType).value().Position);
  return Aim::Acted;
}

TestPlayer::Aim TestPlayer::StoreDecoration(Cell position) {
  using namespace Vode::Building;
  return InOrder(
      {[&] { return BeOn(_turn.QuestIsland); },
       [&] { return Approach(*PlayerBuildingExtension::GetBuilding(position)); },
       [&] { return Ask<BuildingMoveToStorageOutbound>(BuildingMoveToStorageInbound{.Position = position}); }});
}

// Clears whatever is nearest, which turns energy into experience.
TestPlayer::Aim TestPlayer::Explore() {
  const auto best = Survey().BestObstacle([](const Routes::Obstacle& row) { return row.cost.resourceNumber; });
  if (!best) throw Failure("nothing is left to clear");
  return Clear(best->Position);
}

TestPlayer::Aim TestPlayer::ReachLevel(int level) {
  return PlayerRequirementUtils::IsLevelEnough(level) ? Aim::Met : Explore();
}

TestPlayer::Aim TestPlayer::Place(int type) {
  if (BeAtHome() == Aim::Acted) return Aim::Acted;
  const auto site = Survey().BestSite(type);
  if (!site) throw Failure(fmt::format("there is no room for {}", type));
  if (const Aim aim = Open(site->Way); aim != Aim::Met) return aim;
  _hands.Build(type, site->Position);
  return Aim::Acted;
}

// Compares origin ids, so a building is found whatever its level. The home island's buildings come
// from two places, which are searched as one list; the first match wins, and null means there is
// none.
Shared<TestPlayer::Building> TestPlayer::FindBuilding(int type, int mapId) {
  auto buildings = Map::PlayerMapUtils::GetOrCreate(mapId)->Buildings.Values();
  if (mapId == HOME_MAP_ID) std::ranges::copy(Player::Building().BuildingInMap.Values(), std::back_inserter(buildings));
  const auto found = std::ranges::find(buildings, BuildingUtils::GetBuildingOriginId(type),
                                       [](const auto& one) { return BuildingUtils::GetBuildingOriginId(one->Type); });
  return found == buildings.end() ? nullptr : *found;
}

TestPlayer::Aim TestPlayer::Raise(int type, int mapId, std::optional<Cell> position) {
  const auto building =
      position ? Vode::Building::PlayerBuildingExtension::GetBuilding(mapId, *position) : FindBuilding(type, mapId);
  if (!building) {
    const auto& foundations = VodeLoader::GetCsv<Csv::BuildingConstructionData>().buildingFoundationMapping;
    // The foundation is looked up by origin id, so a wanted higher level still starts from the
    // foundation. Later turns find the building and raise it.
    return Place(foundations.at(BuildingUtils::GetBuildingOriginId(type)));
  }
  // Types are compared as numbers, so a building already beyond the wanted type is met as well.
  if (building->IsIdle()) return building->Type >= type ? Aim::Met : Upgrade(*building, mapId);
  if (BeOn(mapId) == Aim::Acted) return Aim::Acted;
  // Started at 10:00 with 600 seconds to build, it is awaited until 10:10; at 10:04 that is 360
  // seconds.
  return WaitUntil(building->StartTime +
                   Seconds(BuildingDataUtils::GetNextConstruction(*building, mapId)->timeInSeconds));
}

TestPlayer::Aim TestPlayer::Upgrade(const Building& building, int mapId) {
  using namespace Vode::Building;
  const Cell position = building.GetPosition();
  const auto next = BuildingDataUtils::GetNextConstruction(building, mapId).value();
  const int level = BuildingDataUtils::GetLevelRequirement(next.type, mapId, position).Value;
  // A level too low fails the quest here instead of sending the player exploring, as ReachLevel
  // would.
  if (!PlayerRequirementUtils::IsLevelEnough(level)) {
    throw Failure(fmt::format("it takes building {}, which needs level {}", next.type, level));
  }
  std::vector<Resource> unpaid;
  for (size_t slot = 0; slot < next.costs.size(); ++slot) {
    // Slots already paid are left out, so that an upgrade paid in part does not gather their goods
    // twice.
    if (!building.IsCostSlotPaid(slot)) unpaid.push_back(next.costs[slot]);
  }
  // The goods come before the trip: were it the other way round, gathering that led to another
  // island would undo the trip on the next turn.
  return InOrder({[&] { return Have(unpaid); }, [&] { return BeOn(mapId); }, [&] { return Approach(building); },
                  [&] { return Ask<BuildingUpgradeOutbound>(BuildingUpgradeInbound{.Position = position}); }});
}

TestPlayer::Aim TestPlayer::FillOrder() {
  using namespace OrderBoard;
  Singleton::Of<OrderBoardService>().Refresh();
  auto orders = Player::DailyReward().PlayerOrderBoard.Orders.Values();
  std::erase_if(orders, [](const auto& order) { return order->State != OrderBoardOrderState::DOING; });
  // Also guards the choice below, since the smallest of an empty list is undefined. The hour is
  // game time, after which the board is refreshed and read again.
  if (orders.empty()) return WaitUntil(TimeManager::Time() + 1h);
  // The order worth the least energy is chosen anew on each turn, so the choice may change while
  // its goods are being gathered.
  const auto order = std::ranges::min(orders, {}, [](auto& one) { return OrderBoardUtils::GetEnergyValue(*one); });
  return InOrder({[&] { return Have(order->GetCosts()); }, [&] { return BeAtHome(); },
                  [&] { return Ask<OrderBoardSendOutbound>(OrderBoardSendInbound{.OrderId = order->Id}); }});
}

TestPlayer::Aim TestPlayer::Trade(int merchantType) {
  using namespace Merchant;
  Singleton::Of<MerchantService>().Refresh(merchantType);
  const PlayerMerchant& merchant = Player::Money().GetMerchant(merchantType);
  const auto orders = merchant.GetOrders(MerchantOrderState::DISPLAY);
  // A merchant who is not open is waited for just like one with no order on display.
  if (merchant.State != MerchantState::OPENED || orders.empty()) return WaitUntil(TimeManager::Time() + 1h);
  const auto order = std::ranges::min(orders, {}, [](auto& one) { return MerchantUtils::GetEnergyValue(*one); });
  const MerchantOrderCompleteInbound delivery{.MerchantType = merchantType, .OrderId = order->Id};
  return InOrder({[&] { return Have(order->GetCost()); }, [&] { return BeAtHome(); },
                  [&] { return Ask<MerchantOrderCompleteOutbound>(delivery); }});
}

}  // namespace Hearth::Scenario
