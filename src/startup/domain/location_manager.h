// Asks the backend where the device is and what time it is. Every host is asked at once; the first good answer wins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/prelude.h"
#include "platform/http/http_client.h"

namespace Com::Orvan::Vode {

struct BackendEndpoint;

struct LocationInbound {
  // With the device's own time.
  LocationInbound();
  void Describe(Fields& field);

  int Code = 1;
  std::string SenderAddress;
  std::string ContinentCode;
  std::string ContinentName;
  std::string CountryCode;
  std::string CountryName;
  int CityCode = 0;
  std::string CityName;
  int64_t CurrentTimeInMillisecond;
};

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
  // Without an answer, a record that holds only the device's time.
  Task<LocationInbound> Fetch();

  // The answer of the last fetch, if it had one.
  std::optional<LocationInbound> Location;
};

}  // namespace Com::Orvan::Vode
