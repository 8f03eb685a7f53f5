/*
 * Connects the messenger to the ranking services when it is constructed. Requests go to the
 * service that answers them, and successful payments go to UpdatePoint with their source.
 */
#include "events/domain/ranking/ranking_handler.h"

#include "events/domain/ranking/ranking_points.h"
#include "events/domain/ranking/ranking_services.h"
#include "kernel/domain/messages.h"

namespace Com::Orvan::Vode::Ranking {

RankingHandler::RankingHandler() {
  VodeMessenger::Answer(Singleton::Of<RankingGetService>(), &RankingGetService::GetRanking);
  VodeMessenger::Answer(Singleton::Of<RankingRewardService>(), &RankingRewardService::GetReward);

  auto& points = Singleton::Of<RankingPointService>();
  VodeMessenger::SubscribeOutbound<CostSingleRemoveOutbound>([&points](const CostSingleRemoveOutbound& paid) {
    if (paid.IsSuccess()) points.UpdatePoint(paid.Cost, paid.Source);
  });
  VodeMessenger::SubscribeOutbound<CostRemoveOutbound>([&points](const CostRemoveOutbound& paid) {
    if (!paid.IsSuccess()) return;
    // Each cost is counted by itself, so a payment in two resources makes two calls with the same
    // source.
    for (const Resource& cost : paid.Costs) points.UpdatePoint(cost, paid.Source);
  });
}

}  // namespace Com::Orvan::Vode::Ranking
