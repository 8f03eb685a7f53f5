/*
 * Turns what the features do into analytics events, mostly one LogEvent call for each action.
 * Building actions and completed quests also raise a shared count, after which both milestone
 * reporters are asked whether a milestone is due. Advert events come through the messenger
 * instead, from the moment FirebaseAdsTracker is created. NimbrelTracking creates that tracker,
 * then registers itself for timed updates and copies the player's state into user properties.
 */
#include "services/domain/analytics/trackers.h"

#include "buildings/domain/state/player_building_inventory.h"
#include "engine/time/clocks.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/advert_tables.h"
#include "kernel/base/time/device_pacing.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_auth.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/tracking/tracking_service.h"
#include "services/domain/analytics/advert_signals.h"
#include "services/domain/analytics/milestones.h"
#include "services/domain/state/player_tracking.h"

namespace Game::Scripts::Manager {

using namespace FirebaseEventName;
using FirebaseUtils::LogEvent;
using Platform::AnalyticsParameters;
using Platform::AnalyticsValue;

namespace {

constexpr auto AdvertCurrency = "USD";

// The count goes up before the reporters read it; the other way round, the tenth action would be
// seen as the ninth and its milestone missed. The guard keeps a failed count from stopping the two
// calls that follow.
void CountBuildingOrQuest() {
  Log::Guard([] { Singleton::Of<Tracking::TrackingService>().IncreaseBuildingQuestEventTrackingCount(); });
  Singleton::Of<AppsFlyerManager>().SendBuildingQuestEvent();
  Singleton::Of<ByteBrewManager>().SendBuildingQuestEvent();
}

// Completed and deleted orders share one event and differ in is_complete, sent as 1 or 0. The
// order time is the seconds since the merchant's arrival, so an order closed a minute and a half
// after it is logged with 90 seconds.
void LogOrder(int itemType, int orderId, DateTime arrivalTime, bool isComplete) {
  LogEvent(MISSION_COMPLETED, {{"order_type", itemType},
                               {"order_number", orderId},
                               {"order_time", TotalSeconds(TimeManager::Time() - arrivalTime)},
                               {"is_complete", int64_t{isComplete}}});
}

void LogAds(const AdsViewMessage& advert) {
  // Built once because the impression and the tier event carry the same parameters. The revenue
  // goes out twice, as "revenue" and as "value".
  const AnalyticsParameters parameters = {
      {"ad_platform", "appLovin"},
      {"ad_source", advert.AdInfo.NetworkName},
      {"ad_format", advert.AdInfo.FormatName},
      {"ad_unit_name", advert.AdInfo.UnitId},
      {"currency", AdvertCurrency},
      {"revenue", advert.Revenue},
      {"placement", advert.Placement},
      {"value", advert.Revenue},
      {"ab", advert.AdInfo.WaterfallTestName},
  };
  LogEvent(ADS_IMPRESSION, parameters);
  const int tier = Csv::IAARevenueTier::GetRevenueTier(advert.Revenue, Player::Auth().CountryCode);
  // The tier is written into the event's name, and 0 or less means that there is no second event.
  if (tier > 0) LogEvent(fmt::format(AD_REVENUE_ONE_DAY_TOP_PERCENT, tier), parameters);
}

void LogAdsLoad(const AdsLoadMessage& advert) {
  LogEvent(ADS_LOAD_STATE, {{"currency", AdvertCurrency}, {"revenue", advert.Revenue}});
}

}  // namespace

void FirebaseBuildingTracker::LogBuilding(int buildingId, int mapId, const std::string& action) {
  // Type and level are both worked out from the building's id, so the caller must pass the id that
  // stands for the level it wants reported.
  LogEvent(BUILDING, {{"type", BuildingUtils::IsDecoratorBuilding(buildingId) ? "decoration" : "building"},
                      {"building_id", buildingId},
                      {"island_name", mapId},
                      {"action", action},
                      {"building_level", BuildingUtils::GetBuildingLevel(buildingId)}});
  CountBuildingOrQuest();
}

void FirebaseQuestTracker::LogQuest(int questId, int questType, int mapId, const std::string& action) {
  LogEvent(MISSION, {{"action", action}, {"content", questType}, {"mission_id", questId}, {"island_name", mapId}});
  // Showing a quest is logged but not counted. The comparison is by text, so an action spelled
  // otherwise than Complete would not count either.
  if (action == Complete) CountBuildingOrQuest();
}

void FirebaseMerchantTracker::LogOrderComplete(int itemType, int orderId, DateTime arrivalTime) {
  LogOrder(itemType, orderId, arrivalTime, true);
}

void FirebaseMerchantTracker::LogOrderDelete(int itemType, int orderId, DateTime arrivalTime) {
  LogOrder(itemType, orderId, arrivalTime, false);
}

void FirebaseMiniGameTracker::LogMiniGameStart(int gameType) {
  LogEvent(MINI_GAME_START, {{"mini_game_type", gameType}});
}

void FirebaseMiniGameTracker::LogMiniGameComplete(const std::string& eventName, int gameType, bool isWin) {
  LogEvent(eventName, {{"mini_game_type", gameType}, {"mini_game_result", int64_t{isWin}}});
}

void FirebaseIAPTracker::LogShowProduct(const std::string& popupName, const std::string& vodeProductId) {
  LogEvent(PRODUCT_SHOW, {{"type", popupName}, {"product_id", vodeProductId}});
}

void FirebaseIAPTracker::LogJoinSegmentGroup(int segmentGroup, int preSegmentGroup) {
  // The new group is part of the event's name, and the group the player left is a parameter.
  LogEvent(fmt::format(SEGMENT_FORMAT, segmentGroup), {{"pre_segment", preSegmentGroup}});
}

void FirebaseTutorialTracker::LogTutorial(const std::string& step, const std::string& subStep, int questId,
                                          int subStepId) {
  LogEvent(TUTORIAL, {{"step_id", step}, {"step_name", subStep}, {"quest_id", questId}, {"sub_step_id", subStepId}});
}

// Each instance subscribes anew, so it is to be reached through Singleton::Of; a second instance
// would log each advert twice.
FirebaseAdsTracker::FirebaseAdsTracker() {
  VodeMessenger::Subscribe(Signals::AdsView, LogAds);
  VodeMessenger::Subscribe(Signals::AdsLoad, LogAdsLoad);
  VodeMessenger::Subscribe(Signals::AdsClick, LogAdsClick);
}

// Paced by the device's clock, which the correction to the server's time does not move.
NimbrelTracking::NimbrelTracking()
    : _lastUpdateTime(WallClock::Now()), _updateInterval(TimeExtension::GetRandomLongInterval()) {
  // Called for its side effect: the first use creates the tracker, whose constructor subscribes to
  // the adverts.
  Singleton::Of<FirebaseAdsTracker>();
  TimeUpdateService::Register(*this);
}

Task<> NimbrelTracking::UpdateAtFixedInterval() {
  // Not a coroutine: the properties are set during the call itself, and the task returned has
  // nothing left to do.
  if (IsDeviceIntervalOver(_lastUpdateTime, _updateInterval)) SetUserProperties();
  return {};
}

void NimbrelTracking::SetUserProperties() {
  // The values below come from the player's state, so before it is loaded this pass is skipped and
  // a later one sets them.
  if (!Player::IsLoaded()) return;
  // Takes numbers and strings alike and sends both as text, so level 12 becomes "12".
  const auto set = [](const char* name, const auto& value) {
    Singleton::Of<Platform::Analytics>().SetUserProperty(name, fmt::to_string(value));
  };
  const PlayerMoneyInventory& money = Player::Money();
  // For energy and rubies, the achieve_ properties come from this tracking record and the
  // remaining_ ones from the money inventory.
  const Tracking::PlayerTracking& tracking = Player::Tracking();
  set("player_id", Player::Id());
  set("appsflyer_id", Singleton::Of<Platform::Attribution>().DeviceId());
  set("level", money.Level);
  set("online_time", TruncateToInt<int64_t>(tracking.OnlineTime));
  set("exp", money.GetMoney(MoneyType::PLAYER_EXP));
  set("storage_capacity", Player::Building().GetInventoryLimit());
  set("iap_count", tracking.IAPCount);
  set("ad_count", tracking.AdCount);
  set("achieve_energy", tracking.GetEarnedMoney(MoneyType::ENERGY));
  set("remaining_energy", money.GetMoney(MoneyType::ENERGY));
  set("achieve_ruby", tracking.GetEarnedMoney(MoneyType::GEM));
  set("remaining_ruby", money.GetMoney(MoneyType::GEM));
  set("location", tracking.MapTracking.GetCurrentMapId());
  set("quest_home_island", tracking.MapTracking.QuestHomeIsland);
  set("quest_story_island", tracking.MapTracking.QuestStoryIsland);
  set("quest_event_island", tracking.MapTracking.QuestEventIsland);
}

}  // namespace Game::Scripts::Manager
