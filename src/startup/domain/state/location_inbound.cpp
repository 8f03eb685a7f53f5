/*
 * Gives a location record its starting time and ties its members to their field names.
 */
#include "startup/domain/state/location_inbound.h"

#include "engine/time/clocks.h"
#include "foundation/json/fields.h"
#include "kernel/base/time/time_extension.h"

namespace Com::Orvan::Vode {

// Starting from the device's clock means that a record no answer has filled still holds a usable
// time.
LocationInbound::LocationInbound() : CurrentTimeInMillisecond(TimeExtension::TimeInMilliseconds(WallClock::Now())) {}

void LocationInbound::Describe(Fields& field) {
  // The names are spelled out as strings, so renaming a member does not change its field.
  field(Code, "Code");
  field(SenderAddress, "SenderAddress");
  field(ContinentCode, "ContinentCode");
  field(ContinentName, "ContinentName");
  field(CountryCode, "CountryCode");
  field(CountryName, "CountryName");
  field(CityCode, "CityCode");
  field(CityName, "CityName");
  field(CurrentTimeInMillisecond, "CurrentTimeInMillisecond");
}

}  // namespace Com::Orvan::Vode
