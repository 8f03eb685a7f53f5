#include "services/domain/review/review_handler.h"

#include "player/domain/messages.h"
#include "quests/domain/messages.h"
#include "services/domain/review/review_service.h"

namespace Com::Orvan::Vode::Review {

ReviewHandler::ReviewHandler() {
  auto& service = Singleton::Of<ReviewService>();
  const auto refresh = [&service](const IVodeOutbound& result) { service.Refresh(result.ResultCode); };
  VodeMessenger::SubscribeOutbound<PlayerLevelUpOutbound>(refresh);
  VodeMessenger::SubscribeOutbound<Quest::QuestCompleteOutbound>(refresh);
  VodeMessenger::Answer(service, &ReviewService::Review);
}

}  // namespace Com::Orvan::Vode::Review
