// Time constants, Unix time, and the random intervals at which background work is spread out.
#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "foundation/prelude.h"

namespace Com::Orvan::Vode {

namespace TimeConstant {
inline constexpr int SECOND_OF_DAY = 86400;
inline constexpr int SECOND_OF_HOUR = 3600;
inline constexpr int SECOND_OF_MINUTE = 60;
// Seconds away from the game after which the server's time is fetched again.
inline constexpr int SYNC_TIME_INTERVAL = 300;
inline constexpr DateTime TimeBase = MakeDateTime(1970, 1, 1);
// The earliest stored time that is believed.
inline constexpr DateTime TimeDefaultMin = MakeDateTime(2020, 1, 1);
}  // namespace TimeConstant

namespace TimeExtension {

constexpr int64_t TimeInMilliseconds(DateTime time) { return (time - TimeConstant::TimeBase).count(); }
constexpr int64_t TimeInSeconds(DateTime time) { return TimeInMilliseconds(time) / 1000; }

// In milliseconds.
inline int GetRandomShortInterval() { return Random::Range(1000, 6000); }
inline int GetRandomMediumInterval() { return Random::Range(7000, 12000); }
inline int GetRandomLongInterval() { return Random::Range(25000, 35000); }

}  // namespace TimeExtension

}  // namespace Com::Orvan::Vode
