/*
 * Constructing the handler ties the check-in request to the shared service's CheckInDaily; it
 * keeps no state.
 */
#include "events/domain/check_in/daily_check_in_handler.h"

#include "events/domain/check_in/daily_check_in_service.h"

namespace Com::Orvan::Vode::DailyCheckIn {

DailyCheckInHandler::DailyCheckInHandler() {
  VodeMessenger::Answer(Singleton::Of<DailyCheckInService>(), &DailyCheckInService::CheckInDaily);
}

}  // namespace Com::Orvan::Vode::DailyCheckIn
