// Answers the daily check-in request.
#pragma once

namespace Com::Orvan::Vode::DailyCheckIn {

class DailyCheckInHandler {
 public:
  DailyCheckInHandler();
};

}  // namespace Com::Orvan::Vode::DailyCheckIn
