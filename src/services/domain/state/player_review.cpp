#include "services/domain/state/player_review.h"

#include "foundation/json/fields.h"
#include "kernel/base/time/time_manager.h"

namespace Com::Orvan::Vode::Review {

// Long enough ago for the first prompt to come at once.
constexpr std::chrono::days AgeOfFirstOpenTime{30};

PlayerReview::PlayerReview() : OpenTime(TimeManager::Time() - AgeOfFirstOpenTime) {}

void PlayerReview::Describe(Fields& field) {
  field(State, "state", "0");
  field(StarNumber, "star_number", "1");
  field(OpenTime, "open_time", "2");
}

}  // namespace Com::Orvan::Vode::Review
