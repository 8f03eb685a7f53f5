/*
 * Keeps the player's running statistics: purchases, adverts, online time, days played and the last
 * quest on each kind of map. The Describe methods bind them to their stored names. Online time
 * grows by the span between successive calls of CalculateOnlineTime, with StopOnlineTime marking a
 * pause. The current map comes from a function registered through ShownIslandFrom and shared by
 * all PlayerMapTracking objects.
 */
#include "services/domain/state/player_tracking.h"

#include "foundation/json/fields.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_auth.h"
#include "offers/domain/state/player_piggy_bank.h"
#include "platform/analytics.h"
#include "world/domain/state/map_constant.h"

namespace Com::Orvan::Vode::Tracking {

void PlayerMapTracking::Describe(Fields& field) {
  field(MapEvent, "map_event_last_played", "0");
  field(MapStory, "map_story_last_played", "1");
  field(MapAdventure, "map_adventure_last_played", "2");
  field(QuestEvent, "quest_event_last_played", "3");
  field(QuestStory, "quest_story_last_played", "4");
  field(QuestAdventure, "quest_adventure_last_played", "5");
  field(QuestHomeIsland, "quest_home_island", "6");
  field(QuestStoryIsland, "quest_story_island", "7");
  field(QuestEventIsland, "quest_event_island", "8");
}

// Only the field for the map's type is overwritten; story maps are split between the home island
// and the rest, and other types change nothing.
void PlayerMapTracking::SetTrackingMap(int mapId, int questId) {
  switch (Map::MapUtils::GetMapType(mapId)) {
    case Map::MapType::EVENT_MAP: QuestEventIsland = questId; break;
    case Map::MapType::ADVENTURE_MAP: QuestAdventure = questId; break;
    case Map::MapType::STORY_MAP:
      (Map::MapUtils::IsHomeMap(mapId) ? QuestHomeIsland : QuestStoryIsland) = questId;
      break;
    default: break;
  }
}

namespace {

// A static inside a function is created on first use, so registration works whatever the order of
// static initialisation.
std::function<int()>& ShownIsland() {
  static std::function<int()> shownIsland;
  return shownIsland;
}

}  // namespace

int PlayerMapTracking::GetCurrentMapId() const {
  // Until a function is registered, the home map is taken as the current one.
  return ShownIsland() ? ShownIsland()() : Map::MapConstant::HOME_MAP_ID;
}

void PlayerMapTracking::ShownIslandFrom(std::function<int()> shownIsland) { ShownIsland() = std::move(shownIsland); }

void IAPTransactionCompactLog::Describe(Fields& field) {
  field(ProductId, "_id", "0");
  field(CreatedTime, "log_created_time", "1");
}

void SystemMailLog::Describe(Fields& field) {
  field(Id, "id", "0");
  field(Environment, "environment", "1");
  field(CreatedTime, "created_time", "2");
}

// AdInfoDailyResetTime copies AgeInGameResetTime, so that member must be declared first: members
// are initialised in order of declaration, not in the order of this list.
PlayerTracking::PlayerTracking()
    : AppsflyerID(Singleton::Of<Platform::Attribution>().DeviceId()),
      AgeInGameResetTime(TimeManager::Time()),
      AdInfoDailyResetTime(AgeInGameResetTime) {}

void PlayerTracking::Describe(Fields& field) {
  BasePlayerComponent::Describe(field);
  field.Required(Step, "step", "0");
  field(AdCount, "ad_count", "1");
  field(EarnedMoney, "earned_money", "2");
  field(SpentMoney, "spent_money", "3");
  field(OnlineTime, "online_time", "4");
  field(NumberBuilding, "building_number", "5");
  field(AppsflyerID, "appsflyer_id", "6");
  field(IAPCount, "iap_count", "7");
  field(IAPRevenue, "iap_revenue", "8");
  field(IsCommunityRewardClaimed, "community_reward_claimed", "9");
  field(IAPLogs, "iap_transaction_log", "10");
  field(PiggyBank, "piggy_bank", "11");
  field(MapTracking, "map_tracking", "12");
  field(AdRevenue, "ad_revenue", "13");
  field(SystemMailLogs, "system_mail_log", "14");
  field(AgeInGame, "age_in_game", "15");
  field(AgeInGameResetTime, "age_in_game_reset_time", "16");
  field(AdCountDaily, "ads_count_in_day", "17");
  field(NumberBuildingQuestTrackingEvent, "number_building_quest_tracking_event", "18");
  field(AdRevenueDaily, "ad_revenue_daily", "19");
  field(AdInfoDailyResetTime, "ad_info_daily_reset_time", "20");
}

void PlayerTracking::CalculateOnlineTime() {
  const DateTime now = TimeManager::Time();
  // The later of the two is the start, so time before the current login is not counted. With the
  // last count at 10:00, a login at 12:00 and a call at 12:05, five minutes are added.
  const DateTime since = std::max(_lastCalculateOnlineTime, Player::Auth().LoginTime);
  // The exchange reads and clears the mark at once: the first call after a stop adds nothing for
  // the pause, and the next one counts again.
  const bool isBack = std::exchange(_isOnlineTimeStopped, false);
  // The clock moves back when it is corrected to the server's.
  if (!isBack && now > since) OnlineTime += TotalSeconds(now - since);
  // Moved even when nothing was added, so that after a pause or a clock set back the next span
  // starts from here.
  _lastCalculateOnlineTime = now;
}

void PlayerTracking::StopOnlineTime() {
  // Must come before the mark is set, since this call clears it. A second stop in a row adds
  // nothing and leaves the count stopped.
  CalculateOnlineTime();
  _isOnlineTimeStopped = true;
}

bool PlayerTracking::CalculateAgeInGame() {
  // At most one day is added per call, however long the absence: a player back after three days
  // grows older by 1, not 3. Later calls on the same day return false, because the reset time is
  // then past midnight.
  if (AgeInGameResetTime >= TimeManager::GetMidnightTimeOfCurrent()) return false;
  ++AgeInGame;
  AgeInGameResetTime = TimeManager::Time();
  return true;
}

int PlayerTracking::GetNumberPurchased(const std::vector<std::string>& productToChecks, DateTime startTime) const {
  return static_cast<int>(std::ranges::count_if(IAPLogs, [&](const IAPTransactionCompactLog& purchase) {
    // A purchase made exactly at startTime is left out. Each logged purchase counts once, even if
    // its product is listed twice, while two purchases of one product count as 2.
    return purchase.CreatedTime > startTime && std::ranges::count(productToChecks, purchase.ProductId) > 0;
  }));
}

}  // namespace Com::Orvan::Vode::Tracking
