#include "services/domain/review/review_handler.h"

#include "kernel/domain/messages.h"
#include "services/domain/review/review_service.h"

namespace Com::Orvan::Vode::Review {

ReviewHandler::ReviewHandler() {
  auto& service = Singleton::Of<ReviewService>();
  // A completed quest refreshes it too; the quests' handler says so.
  VodeMessenger::SubscribeOutbound<PlayerLevelUpOutbound>(
      [&service](const PlayerLevelUpOutbound& result) { service.Refresh(result.ResultCode); });
  VodeMessenger::Answer(service, &ReviewService::Review);
}

}  // namespace Com::Orvan::Vode::Review
