/*
 * Asks several hosts at once for the device's location and the server's time, and feeds that time
 * to the clock correction. LocationHostedSync starts one detached request for each host and polls
 * a shared record until one has answered, all have finished or time runs out. LocationManager
 * keeps the outcome, passes it to a loaded player and falls back to a default record. Failures are
 * logged here and do not reach the time sync.
 */
#include "kernel/domain/location_manager.h"

#include <strings.h>

#include "engine/time/clocks.h"
#include "foundation/json/json_service.h"
#include "foundation/toolkit/hash_service.h"
#include "gamedata/backend_config.h"
#include "kernel/base/time/time_extension.h"
#include "kernel/base/time/time_sync_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_auth.h"

namespace Com::Orvan::Vode {
namespace {

constexpr double TimeoutSeconds = 6.0;
constexpr double PollSeconds = 0.5;
constexpr DateTime LatestServerTime = MakeDateTime(9999, 12, 31);

LocationInbound ParseLocation(const std::string& body) {
  LocationInbound location;
  Value answer = Adapter::JsonConverter::JsonService::Parse(body);
  // Keys match whatever their letter case.
  const Value known = Fields::Write(location, Form::Device);
  // The default record was written out only to learn its field names. A received key that differs
  // from one just in letter case is renamed to it, so that the read below finds it.
  for (auto& entry : answer.AsMap()) {
    for (const auto& field : known.AsMap()) {
      if (strcasecmp(entry.Key.c_str(), field.Key.c_str()) == 0) entry.Key = field.Key;
    }
  }
  Fields::Read(answer, location, Form::Device);
  // The clock's arithmetic would overflow.
  if (location.CurrentTimeInMillisecond < 0 ||
      location.CurrentTimeInMillisecond > TimeExtension::TimeInMilliseconds(LatestServerTime)) {
    // SendRequest() catches this, so a host with an impossible time counts as failed and another
    // may still answer.
    throw ValueError("The server's time is not a date");
  }
  return location;
}

}  // namespace

Platform::HttpRequest LocationHostedSync::CreateRequest(const BackendEndpoint& entry) {
  const int64_t createdTime = TimeExtension::TimeInSeconds(WallClock::Now());
  // The time and the API version are added as numbers before the key is appended: 1000 and 2 give
  // "1002" and then the key. The clock is read once, so the signed time matches the created_time
  // header.
  const std::string signedText = std::to_string(createdTime + entry.ApiVersion) + entry.SecretKey;
  return {.Url = Platform::BackendUrl(entry.Host, entry.Port, LOCATION_GET_ROUTE),
          .Headers = {{"api_version", std::to_string(entry.ApiVersion)},
                      {"created_time", std::to_string(createdTime)},
                      {"hash", ::Orvan::Core::Toolkit::HashService::Hash(signedText)}}};
}

// Both parameters are taken by value because the request is detached and can outlive the fetch
// that started it. The shared pointer keeps the record alive for a late answer.
Task<> LocationHostedSync::SendRequest(BackendEndpoint entry, Shared<Attempts> attempts) {
  try {
    const Platform::HttpResponse response = co_await Singleton::Of<Platform::HttpClient>().Send(CreateRequest(entry));
    // An answer that arrives after the first is ignored.
    if (response.IsSuccess() && !attempts->_locationInbound) attempts->_locationInbound = ParseLocation(response.Body);
  } catch (const std::exception& failure) {
    Log::Warning("No location from {}: {}", entry.Host, failure.what());
  }
  // Reached after success, an error status and a caught exception alike. A host that skipped it
  // would hold Fetch() until the timeout.
  ++attempts->_numberCompletedRequests;
}

Task<std::optional<LocationInbound>> LocationHostedSync::Fetch() {
  const auto attempts = MakeShared<Attempts>();
  const std::vector<BackendEndpoint> hosts = BackendConfig::Location();
  for (const BackendEndpoint& host : hosts) SendRequest(host, attempts).Forget();

  const double start = FrameClock::Time();
  // With no hosts the loop does not start and the result is none. Otherwise an answer is noticed
  // at the next poll, up to about half a second late, and the time limit too is tested only
  // between polls.
  while (!attempts->_locationInbound && attempts->_numberCompletedRequests < hosts.size() &&
         FrameClock::Time() - start <= TimeoutSeconds) {
    co_await Delay(PollSeconds);
  }
  co_return attempts->_locationInbound;
}

LocationManager::LocationManager() {
  Singleton::Of<TimeSyncService>().FetchServerTimeWith([]() -> Task<int64_t> {
    LocationManager& manager = Singleton::Of<LocationManager>();
    // The returned record cannot show whether a host answered, since Fetch() gives a default one
    // on failure. Location is therefore what gets tested.
    const LocationInbound location = co_await manager.Fetch();
    // Without an answer the correction learnt before still holds.
    if (!manager.Location) co_return TimeExtension::TimeInMilliseconds(Singleton::Of<TimeSyncService>().CorrectedNow());
    co_return location.CurrentTimeInMillisecond;
  });
}

Task<LocationInbound> LocationManager::Fetch() {
  try {
    // A fetch that ends without an answer also clears the location of an earlier one.
    Location = co_await Singleton::Of<LocationHostedSync>().Fetch();
    // Before the player is loaded there is no place to store the answer, so it stays only in
    // Location.
    if (Location && Player::IsLoaded()) Player::Auth().SetCommonInfo(Location);
    if (Location) co_return *Location;
  } catch (const std::exception& failure) {
    Log::Exception(failure);
  }
  co_return LocationInbound();
}

}  // namespace Com::Orvan::Vode
