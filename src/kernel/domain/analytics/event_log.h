// The names of the analytics events, the one way to send one, and the two trackers that the player's own services
// call: resources spent and earned, and the steps of loading. It stands under every feature, so what a resource event
// tells of the open event comes from the schedule, which registers itself here; the list of islands asks the same.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "gamedata/sources.h"
#include "platform/analytics.h"

namespace Game::Scripts::Manager {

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

// The open event as a resource event reports it and the list of islands shows its islands.
struct OpenEventFacts {
  int Type = 0;
  int64_t Season = 0;
  DateTime StartTime = ZeroDateTime;
  DateTime EndTime = ZeroDateTime;
};

// Asking joins the player to the open event's season, as reading the schedule for an event does.
class OpenEventLookup {
 public:
  void Use(std::function<std::optional<OpenEventFacts>()> lookup) { _lookup = std::move(lookup); }
  // None while no schedule has registered.
  std::optional<OpenEventFacts> Find() const { return _lookup ? _lookup() : std::nullopt; }

 private:
  std::function<std::optional<OpenEventFacts>()> _lookup;
};

// Reporting a resource joins the open event.
struct FirebaseResourceTracker {
  static void LogResourceEarnedEvent(const Resource& reward, EarnSource source, const SourceId& sourceId);
  static void LogResourceBuyEvent(const Resource& reward, EarnSource source, const SourceId& sourceId);
  static void LogResourceSpentEvent(const Resource& cost, SpendSource source, const SourceId& sourceId);
};

// Sends nothing: the steps of the start-up are kept in the log.
struct FirebaseLoadingTracker {
  static void LogLoading(std::string_view /*step*/, double /*elapsed*/) {}
};

}  // namespace Game::Scripts::Manager

namespace Com::Orvan::Vode {

namespace Manager = Game::Scripts::Manager;

}
