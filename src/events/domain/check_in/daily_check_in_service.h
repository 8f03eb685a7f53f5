// The daily check-in: one reward a day along a cycle, and gifts after set numbers of claims. A gap costs nothing.
#pragma once

#include "events/domain/messages.h"

namespace Com::Orvan::Vode::DailyCheckIn {

namespace DailyCheckInConstant {
inline constexpr int DEFAULT_DAY = 0;
inline constexpr int CYCLE_DURATION_BY_DAY = 28;
inline constexpr int CYCLE_DURATION_BY_WEEK = 4;
}  // namespace DailyCheckInConstant

class DailyCheckInService {
 public:
  CheckInDailyClaimOutbound CheckInDaily(const CheckInDailyClaimInbound& request);

  // The two counters wrap independently.
  static int RotateClaimedDay(int day);
  static int RotateNumberClaimedDay(int count);
};

}  // namespace Com::Orvan::Vode::DailyCheckIn
