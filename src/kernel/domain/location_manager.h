// Asks the backend where the device is and what time it is. Every host is asked at once; the first good answer wins.
#pragma once

#include <optional>

#include "foundation/prelude.h"
#include "platform/http/http_client.h"
#include "startup/domain/state/location_inbound.h"

namespace Com::Orvan::Vode {

struct BackendEndpoint;

class LocationHostedSync {
 public:
  static constexpr auto LOCATION_GET_ROUTE = "location/get";

  // None when every host has failed or about six seconds have passed.
  Task<std::optional<LocationInbound>> Fetch();
  static Platform::HttpRequest CreateRequest(const BackendEndpoint& entry);

 private:
  // Each fetch has its own, so that an attempt left over from an earlier one cannot answer it with a stale time.
  struct Attempts {
    std::optional<LocationInbound> _locationInbound;
    size_t _numberCompletedRequests = 0;
  };

  static Task<> SendRequest(BackendEndpoint entry, Shared<Attempts> attempts);
};

class LocationManager {
 public:
  // Gives the time sync the server's time.
  LocationManager();

  // Without an answer, a record that holds only the device's time.
  Task<LocationInbound> Fetch();

  // The answer of the last fetch, if it had one.
  std::optional<LocationInbound> Location;
};

}  // namespace Com::Orvan::Vode
