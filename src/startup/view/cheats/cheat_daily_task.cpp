/*
 * Stores a typed eCPM and then starts the segment decision without waiting for it, so the decision
 * can use the new value.
 */
#include "startup/view/cheats/cheat_daily_task.h"

#include "kernel/domain/state/player.h"
#include "services/domain/segments/player_segment_service.h"
#include "ui/view.h"

namespace Game::Scripts {

void CheatDailyTask::Bind(Binder& bind) {
  Wire<double>(bind, "ecpm", [](double eCPM) {
    Player::Segment().UpdateeCPM(eCPM);
    Singleton::Of<Segment::PlayerSegmentService>().DealPlayerSegment().Forget();
  });
}

}  // namespace Game::Scripts
