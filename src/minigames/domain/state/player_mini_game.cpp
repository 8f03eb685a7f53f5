/*
 * Dates a new record one day back, so that the first daily refresh finds it due, and counts
 * watched adverts down until none are left.
 */
#include "minigames/domain/state/player_mini_game.h"

#include "foundation/json/fields.h"
#include "kernel/base/time/time_manager.h"

namespace Com::Orvan::Vode::MiniGame {

PlayerMiniGame::PlayerMiniGame() : ResetTime(TimeManager::Time() - std::chrono::days(1)) {}

void PlayerMiniGame::Describe(Fields& field) {
  field(ResetTime, "reset_time", "0");
  field(AdsStackNumber, "ads_stack", "1");
}

void PlayerMiniGame::WatchAds() {
  if (CanWatchAds()) --AdsStackNumber;
}

}  // namespace Com::Orvan::Vode::MiniGame
