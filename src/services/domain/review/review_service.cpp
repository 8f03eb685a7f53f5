/*
 * Moves the player's review record between its states and decides when to prompt. Refresh unlocks
 * the record once the configured requirements are met and publishes the prompt; Review then stores
 * the answer and saves it. Until that unlocking, Review refuses each answer.
 */
#include "services/domain/review/review_service.h"

#include "foundation/signals.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"

namespace Com::Orvan::Vode::Review {

PlayerReviewOutbound ReviewService::Review(const PlayerReviewInbound& request) {
  PlayerReview& review = Player::Money().Review;
  if (review.State == ReviewState::LOCKED) return Refuse<PlayerReviewOutbound>(LogicCode::REVIEW_LOCKED);

  review.State = request.ReviewState;
  review.StarNumber = request.StarNumber;
  Singleton::Of<SnapshotService>().Save();
  return {.IsShowInAppReview = request.StarNumber == MaxStars};
}

void ReviewService::Refresh(int logicCode) {
  PlayerReview& review = Player::Money().Review;
  if (logicCode != LogicCode::SUCCESS || review.State == ReviewState::REVIEWED) return;
  const auto& config = VodeLoader::GetCsv<Csv::ReviewConfig>().Config;
  if (!PlayerRequirementUtils::IsMet(config)) return;

  // Set before the interval is tested, so Review accepts an answer even when no prompt is due.
  // OpenTime moves only when a prompt is published, so the interval runs from prompt to prompt.
  review.State = ReviewState::REVIEW_LATER;
  if (TimeManager::Time() < review.OpenTime + Seconds(config.intervalOpenLater)) return;
  review.OpenTime = TimeManager::Time();
  VodeMessenger::Publish(Signals::TriggerReview, true);
}

}  // namespace Com::Orvan::Vode::Review
