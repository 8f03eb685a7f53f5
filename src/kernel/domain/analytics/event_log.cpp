/*
 * Builds the events for resources earned, bought and spent, and filters what goes to the analytics
 * platform. The three tracker methods differ in event name and source type, and share
 * LogResourceChangeEvent(), which gathers the parameters. LogEvent() then drops the names in
 * NeverSent and sends the rest.
 */
#include "kernel/domain/analytics/event_log.h"

#include "kernel/base/time/time_extension.h"
#include "kernel/domain/resources/player_resource_utils.h"

namespace Game::Scripts::Manager {

using namespace FirebaseEventName;
using Platform::AnalyticsParameters;
using Platform::AnalyticsValue;

namespace {

// Held as string_view so that the count in LogEvent() compares text and not addresses.
constexpr std::array<std::string_view, 5> NeverSent = {LOADING, ADS_REWARD, IAP_SHOP_OPENED, PURCHASE_CLICK, ADS_CLICK};

AnalyticsParameters CreateFirebaseParams(const Resource& resource, const std::string& source,
                                         const SourceId& sourceId) {
  // One lookup serves all four event fields, so they describe the same event.
  const auto open = Singleton::Of<OpenEventLookup>().Find();
  const OpenEventFacts event = open.value_or(OpenEventFacts());
  // With no open event the four fields go out as empty text, since a 0 would read as a real type
  // or season. The default facts then only fill arguments that are discarded.
  const auto ifOpen = [&open](int64_t value) { return open ? AnalyticsValue(value) : AnalyticsValue(""); };
  // A source without text sends a default-made value for `source_id`, not an empty string.
  // `remaining_value` is read while the event is built, so the caller's order of changing and
  // reporting a resource matters.
  return {
      {"item_category", resource.resourceType},
      {"item_name", FirebaseUtils::GetResourceName(resource.resourceType)},
      {"item_id", resource.resourceId},
      {"source", source},
      {"source_id", sourceId.Text ? AnalyticsValue(*sourceId.Text) : AnalyticsValue()},
      {"value", resource.resourceNumber},
      {"remaining_value", PlayerResourceUtils::GetResourceNumber(resource)},
      {"event_name", ifOpen(event.Type)},
      {"event_id", ifOpen(event.Season)},
      {"event_date_start", ifOpen(TimeExtension::TimeInSeconds(event.StartTime))},
      {"event_date_end", ifOpen(TimeExtension::TimeInSeconds(event.EndTime))},
  };
}

void LogResourceChangeEvent(const char* eventName, const Resource& resource, const std::string& source,
                            const SourceId& sourceId) {
  // This guard also covers the building of the parameters, which runs the event lookup before
  // LogEvent() and its own guard are reached.
  Log::Guard([&] { FirebaseUtils::LogEvent(eventName, CreateFirebaseParams(resource, source, sourceId)); });
}

}  // namespace

void FirebaseUtils::LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
  if (std::ranges::count(NeverSent, eventName) > 0) return;
  Log::Guard([&] { Singleton::Of<Platform::Analytics>().LogEvent(eventName, parameters); });
}

std::string FirebaseUtils::GetResourceName(int type) {
  static constexpr std::array Names = {"money", "item",   "building_in_map", "building_in_storage",
                                       "video", "avatar", "frame",           "decoration"};
  // The type is the index into Names, so their order must not change: 7 gives "decoration", while
  // 8 and -1 give an empty name.
  return type >= 0 && type < std::ssize(Names) ? Names[type] : "";
}

void FirebaseResourceTracker::LogResourceEarnedEvent(const Resource& reward, EarnSource source,
                                                     const SourceId& sourceId) {
  LogResourceChangeEvent(EARN_RESOURCE, reward, NameOf(source), sourceId);
}

void FirebaseResourceTracker::LogResourceBuyEvent(const Resource& reward, EarnSource source, const SourceId& sourceId) {
  LogResourceChangeEvent(BUY_RESOURCE, reward, NameOf(source), sourceId);
}

void FirebaseResourceTracker::LogResourceSpentEvent(const Resource& cost, SpendSource source,
                                                    const SourceId& sourceId) {
  LogResourceChangeEvent(SPEND_RESOURCE, cost, NameOf(source), sourceId);
}

}  // namespace Game::Scripts::Manager
