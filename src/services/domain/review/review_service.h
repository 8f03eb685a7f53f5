// Asks for a rating after level-ups and quests, now and then, until the player has given five stars.
#pragma once

#include "services/domain/state/player_review.h"

namespace Com::Orvan::Vode::Review {

struct PlayerReviewInbound : IVodeInbound {
  int ReviewState = 0;
  int StarNumber = 0;
};
struct PlayerReviewOutbound : Outbound<PlayerReviewOutbound> {
  bool IsShowInAppReview = false;
};

class ReviewService {
 public:
  PlayerReviewOutbound Review(const PlayerReviewInbound& request);
  // Publishes TriggerReview when a prompt is due. Does nothing after a refusal.
  void Refresh(int logicCode);
};

}  // namespace Com::Orvan::Vode::Review
