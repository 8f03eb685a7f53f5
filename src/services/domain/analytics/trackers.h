// The events that the features report to the analytics service. A failure to report is logged and never reaches play.
#pragma once

#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "platform/analytics.h"
#include "player/domain/resources/sources.h"
#include "player/domain/time/time_update_service.h"

namespace Hearth::Platform {
struct StoreProduct;
}

namespace Game::Scripts::Manager {

struct AdsClickMessage;

namespace FirebaseEventName {
inline constexpr auto LOADING = "loading";
inline constexpr auto LOGIN = "login";
inline constexpr auto BUILDING = "building";
inline constexpr auto EARN_RESOURCE = "earn_resource";
inline constexpr auto SPEND_RESOURCE = "spend_resource";
inline constexpr auto BUY_RESOURCE = "buy_resource";
inline constexpr auto MISSION_COMPLETED = "mission_completed";
inline constexpr auto TUTORIAL = "tutorial";
inline constexpr auto PURCHASE_CLICK = "purchase_click";
inline constexpr auto ADS_CLICK = "ads_click";
inline constexpr auto ADS_REWARD = "ads_reward";
inline constexpr auto ADS_IMPRESSION = "ad_impression";
inline constexpr auto ADS_LOAD_STATE = "ad_load_state";
inline constexpr auto AD_REVENUE_ONE_DAY_TOP_PERCENT = "ad_revenue_one_day_top_{0}_percent";
inline constexpr auto IAP_SHOP_OPENED = "iap_shop_opened";
inline constexpr auto BUTTON_CLICK = "button_click";
inline constexpr auto MINI_GAME_START = "mini_game_start";
inline constexpr auto MINI_GAME_COMPLETE = "mini_game_complete";
inline constexpr auto MINI_GAME_CANCEL = "mini_game_cancel";
inline constexpr auto PRODUCT_SHOW = "product_show";
inline constexpr auto MISSION = "mission";
inline constexpr auto SEGMENT_FORMAT = "segment_{0}";
}  // namespace FirebaseEventName

namespace FirebaseUtils {

// The events about loading, clicks, advert rewards and opening the shop are never sent.
void LogEvent(const std::string& eventName, const Platform::AnalyticsParameters& parameters);
std::string GetResourceName(int type);

}  // namespace FirebaseUtils

// Reporting a resource joins the open event.
struct FirebaseResourceTracker {
  static void LogResourceEarnedEvent(const Resource& reward, EarnSource source, const SourceId& sourceId);
  static void LogResourceBuyEvent(const Resource& reward, EarnSource source, const SourceId& sourceId);
  static void LogResourceSpentEvent(const Resource& cost, SpendSource source, const SourceId& sourceId);
};

struct FirebaseBuildingTracker {
  static constexpr auto Construct = "construct";
  static constexpr auto Move = "move";
  static constexpr auto Upgrade = "upgrade";

  static void LogBuilding(int buildingId, int mapId, const std::string& action);
};

struct FirebaseQuestTracker {
  static constexpr auto Show = "show";
  static constexpr auto Complete = "complete";

  static void LogQuest(int questId, int questType, int mapId, const std::string& action);
};

// `arrivalTime` is the merchant's.
struct FirebaseMerchantTracker {
  static void LogOrderComplete(int itemType, int orderId, DateTime arrivalTime);
  static void LogOrderDelete(int itemType, int orderId, DateTime arrivalTime);
};

struct FirebaseMiniGameTracker {
  static void LogMiniGameStart(int gameType);
  // The name is MINI_GAME_COMPLETE, or MINI_GAME_CANCEL when the player gave up.
  static void LogMiniGameComplete(const std::string& eventName, int gameType, bool isWin);
};

struct FirebaseIAPTracker {
  static void LogShowProduct(const std::string& popupName, const std::string& vodeProductId);
  static void LogJoinSegmentGroup(int segmentGroup, int preSegmentGroup);
  // These two send nothing.
  static void LogIAPShopOpen(DateTime /*openTime*/) {}
  static void LogPurchase(const Platform::StoreProduct&, bool /*isSuccess*/, std::string_view /*reason*/) {}
};

// Sends nothing: the steps of the start-up are kept in the log.
struct FirebaseLoadingTracker {
  static void LogLoading(std::string_view /*step*/, double /*elapsed*/) {}
};

struct FirebaseTutorialTracker {
  // `step` and `subStep` are the names of their types.
  static void LogTutorial(const std::string& step, const std::string& subStep, int questId, int subStepId);
};

// Reports the adverts that are announced from its creation on.
class FirebaseAdsTracker {
 public:
  FirebaseAdsTracker();

  // These send nothing.
  static void LogAdsClick(const AdsClickMessage&) {}
  static void LogAdsReward(std::string_view /*placement*/, const std::vector<Resource>&, EarnSource, const SourceId&) {}
  static void LogAdsReward(std::string_view /*placement*/, const Resource&, EarnSource, const SourceId&) {}
};

// Refreshes the user properties about twice a minute.
class NimbrelTracking : public IUpdateTime {
 public:
  NimbrelTracking();

  Task<> UpdateAtFixedInterval() override;
  void SetUserProperties();

 private:
  DateTime _lastUpdateTime;
  TimeSpan _updateInterval;
};

}  // namespace Game::Scripts::Manager

namespace Com::Orvan::Vode {

namespace Manager = Game::Scripts::Manager;

}
