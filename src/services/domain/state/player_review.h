// Whether the player has rated the game, and when they were last asked.
#pragma once

#include "foundation/prelude.h"

namespace Com::Orvan::Vode::Review {

namespace ReviewState {
inline constexpr int LOCKED = 0;
// Not yet answered, or with fewer than five stars.
inline constexpr int REVIEW_LATER = 1;
inline constexpr int REVIEWED = 2;
}  // namespace ReviewState

inline constexpr int MaxStars = 5;

struct PlayerReview {
  PlayerReview();
  void Describe(Fields& field);

  int State = ReviewState::LOCKED;
  // 0 for "later".
  int StarNumber = 0;
  DateTime OpenTime;
};

}  // namespace Com::Orvan::Vode::Review
