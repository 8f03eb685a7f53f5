#include "login/domain/player_service.h"

#include "buildings/domain/building_service.h"
#include "buildings/domain/state/player_building_in_map.h"
#include "events/domain/daily_tasks/daily_task_service.h"
#include "events/domain/schedule/event_service.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/item_tables.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/location_manager.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/saving/saved_components.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "offers/domain/state/iap_limited_offer.h"
#include "orders/domain/state/player_merchant.h"
#include "production/domain/state/player_animal.h"
#include "production/domain/state/player_building_craft.h"
#include "quests/domain/quest_service.h"
#include "startup/domain/messages.h"
#include "world/domain/map_service.h"
#include "world/domain/state/map_serializer.h"

namespace Com::Orvan::Vode {

namespace {

void InitMissingComponents(PlayerComponents& player) {
  ForEachSavedComponent([&](auto saved) {
    auto& component = player.*saved.InPlayer;
    if (component) return;
    component = saved.Create();
    component->PlayerId = player.Auth->PlayerId;
  });
}

template <class Map, class Bring>
void BringBackEach(Map& moments, const Bring& bringBack) {
  for (auto moment = moments.begin(); moment != moments.end(); ++moment) bringBack(moment.value());
}

// The other waits that a moment begins: adverts, free dynamite and tickets, boosts, visits, orders, offers and
// regrowth. Not the piggy bank's series and sale, which the player holds rather than waits for: brought back, they
// would only run out early once the clock is right.
template <class Bring>
void BringBackWaits(PlayerComponents& player, const Bring& bringBack) {
  PlayerDailyReward& daily = *player.DailyReward;
  for (Ads::AdsDaily* adverts :
       std::initializer_list<Ads::AdsDaily*>{&daily.AdsFlash, &daily.AdsResourceLack, &daily.AdsDiningTable}) {
    bringBack(adverts->StackResetTime);
  }
  BringBackEach(daily.AdsFlash.RewardRegenTimes, bringBack);
  BringBackEach(daily.AdsResourceLack.RewardRegenTimes, bringBack);
  bringBack(daily.AdsInShop.StackResetTime);
  BringBackEach(daily.DynamiteClaimTimes, bringBack);
  bringBack(daily.MiniGame.ResetTime);
  bringBack(daily.PlayerDailyBoostUp.ActivatedTime);
  for (auto& [type, boost] : daily.PlayerDailyBoostUp.PlayerBoostUps) bringBack(boost->CreatedTime);
  // In case the clock is behind rather than the save ahead, the board keeps the day that it had.
  const DateTime boardDay = daily.PlayerOrderBoard.CreatedTime;
  bringBack(daily.PlayerOrderBoard.CreatedTime);
  daily.PlayerOrderBoard.KeepDayBroughtBack(boardDay);
  for (auto& [id, order] : daily.PlayerOrderBoard.Orders) bringBack(order->DeletedTime);
  for (auto trigger = daily.IAPOncePackTriggerTimes.begin(); trigger != daily.IAPOncePackTriggerTimes.end(); ++trigger)
    bringBack(trigger.value().Time);
  for (auto entry = daily.IAPLimitedOffers.begin(); entry != daily.IAPLimitedOffers.end(); ++entry) {
    Purchase::IAPLimitedOffer& offer = entry.value();
    // An open offer keeps the length of its countdown.
    const DateTime trigger = offer.TriggerTime;
    bringBack(offer.TriggerTime);
    if (offer.State == LimitedOffer::LimitedOfferState::OPENED) {
      offer.CloseTime -= trigger - offer.TriggerTime;
    } else {
      bringBack(offer.CloseTime);
    }
  }
  for (Merchant::PlayerMerchant* merchant : {&player.Money->MerchantShip, &player.Money->MerchantButler}) {
    bringBack(merchant->CreatedTime);
    bringBack(merchant->CompletedTime);
  }
  bringBack(player.Money->Review.OpenTime);
  for (auto& [cell, building] : player.Building->BuildingInMap) {
    bringBack(building->LastWatchAds);
    bringBack(building->BuildingResource.LastReset);
  }
  for (auto& [id, animal] : player.Map->Animal) bringBack(animal->LastWatchAds);
  for (auto& [id, island] : player.Map->Maps) {
    for (auto regrowth = island->MapObjectRegens.begin(); regrowth != island->MapObjectRegens.end(); ++regrowth)
      bringBack(regrowth.value().LastRegenTime);
  }
}

// A save made while the clock was ahead holds starts in the future, from which nothing would regenerate or finish
// until the clock reached them: years, after a game played in 2099. Each is brought back to now.
void BringFutureMomentsToNow(PlayerComponents& player, DateTime now) {
  int count = 0;
  const auto bringBack = [&](DateTime& moment) {
    if (moment <= now) return;
    moment = now;
    ++count;
  };
  auto& moneys = player.Money->Money;
  for (auto money = moneys.begin(); money != moneys.end(); ++money) bringBack(money.value().RegenTime);
  bringBack(player.DailyReward->CheckInLastClaimTime);
  for (auto& [cell, building] : player.Building->BuildingInMap) {
    bringBack(building->StartTime);
    bringBack(building->BuildingResource.LastStackRegen);
    for (const auto& craft : building->Crafts) bringBack(craft->StartTime);
  }
  for (auto& [id, animal] : player.Map->Animal) bringBack(animal->FeedTime);
  BringBackWaits(player, bringBack);
  if (count > 0)
    Log::Warning("{} saved moments were later than now, {}, and were brought back to it", count, ToIso8601(now));
}

// Takes out of a building's queue the jobs whose recipe a content update has removed from the recipe table: nothing
// could claim, cancel or hurry them, and each would hold its slot for good. What they would have made or refunded is
// unknown, so each loss is logged. A field's jobs are crops, of the crop table. Returns whether any job was taken out.
bool DropJobsOfLostRecipes(Building::PlayerBuildingInMap& building, int mapId) {
  if (BuildingUtils::IsField(building.Type)) return false;
  const auto& recipes = VodeLoader::GetCsv<Csv::CraftingItemData>().data;
  return std::erase_if(building.Crafts, [&](const Shared<Craft::PlayerBuildingCraft>& job) {
           if (recipes.Find(job->CraftingId)) return false;
           Log::Warning("Building {} at {} on island {} lost a job of recipe {}, which the recipe table no longer has",
                        building.Type, building.GetPosition(), mapId, job->CraftingId);
           return true;
         }) > 0;
}

// The islands whose own buildings lost a job, which must be written again; the component is saved whole at login.
std::vector<int> DropJobsOfLostRecipes(PlayerComponents& player) {
  for (auto& [cell, building] : player.Building->BuildingInMap)
    DropJobsOfLostRecipes(*building, Map::MapConstant::HOME_MAP_ID);
  std::vector<int> changed;
  for (auto& [mapId, island] : player.Map->Maps) {
    bool isChanged = false;
    for (auto& [cell, building] : island->Buildings) isChanged |= DropJobsOfLostRecipes(*building, mapId);
    if (isChanged) changed.push_back(mapId);
  }
  return changed;
}

}  // namespace

Task<> PlayerService::CreateOrLoadPlayer(Login::LoginOutbound outbound) {
  if (!outbound.LoadResult->IsNewAccount()) return Install(outbound.LoadResult->ToPlayer(), false);
  const auto auth = MakeShared<PlayerAuth>();
  auth->PlayerId = outbound.PlayerId;
  auth->PlayerName = outbound.PlayerName;
  return Install({.Auth = auth}, true);
}

Task<> PlayerService::LoadPlayer(PlayerLoadResult result, bool isSelectDevice) {
  return Install(result.ToPlayer(isSelectDevice), false);
}

Task<> PlayerService::Install(PlayerComponents player, bool isNewAccount) {
  co_await WaitUntil(VodeLoader::IsInitialize);
  const auto& location = Singleton::Of<LocationManager>().Location;
  isNewAccount ? player.Auth->OnRegister(location) : player.Auth->OnLogin(location);
  InitMissingComponents(player);
  if (!isNewAccount) BringFutureMomentsToNow(player, TimeManager::Time());
  const std::vector<int> islandsWithLostJobs = isNewAccount ? std::vector<int>{} : DropJobsOfLostRecipes(player);

  auto& snapshots = Singleton::Of<SnapshotService>();
  const PlayerComponents previous = Player::Instance();
  const auto suspension = snapshots.Suspend();
  Player::SetInstance(std::move(player));
  try {
    if (isNewAccount) AddDefaultResource();
    co_await InitPlayer();
  } catch (...) {
    Player::SetInstance(previous);
    throw;
  }
  for (const int mapId : islandsWithLostJobs) Map::MapSerializer::AddMapToSave(mapId);
  // Last, so that a failure leaves the previous player's island as the one that every save writes anew.
  Map::MapSerializer::AddMapToSave(Player::Map().MapSelectedId);
  snapshots.Save();
}

Task<> PlayerService::InitPlayer() {
  co_await Singleton::Of<Event::EventTimeService>().LoadEvent();
  Singleton::Of<Event::EventService>().Init();
  Singleton::Of<Map::MapService>().InitMap(Map::MapConstant::HOME_MAP_ID);
  Singleton::Of<Quest::QuestService>().InitQuest(Map::MapConstant::HOME_MAP_ID);
  Singleton::Of<Building::BuildingService>().InitBuilding();
  Singleton::Of<Quest::QuestEventService>().InitQuestForEvent();
  Singleton::Of<DailyTask::DailyTaskService>().InitQuest();
  Player::Tracking().CalculateAgeInGame();
}

void PlayerService::CalculateNewDay() {
  auto& dailyTasks = Singleton::Of<DailyTask::DailyTaskService>();
  if (dailyTasks.IsNewDay()) dailyTasks.OnNewDay();
}

void PlayerService::AddDefaultResource() {
  Singleton::Of<RewardService>().AddWithoutValidate(VodeLoader::GetCsv<Csv::DefaultResourceConfig>().rewards,
                                                    EarnSource::DefaultResource, SourceIds());
}

}  // namespace Com::Orvan::Vode
