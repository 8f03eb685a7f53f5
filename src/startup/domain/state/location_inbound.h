// The backend's answer to where the device is and what time it is.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode {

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

}  // namespace Com::Orvan::Vode
