/*
 * Stores the tutorial step with the player's tracking data and then saves; the order matters, as
 * the snapshot must include the new step.
 */
#include "quests/domain/tutorial_service.h"

#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "quests/domain/messages.h"
#include "services/domain/state/player_tracking.h"

namespace Com::Orvan::Vode::Tutorial {

int TutorialService::SaveStep(int step) {
  Player::Tracking().Step = step;
  Singleton::Of<SnapshotService>().Save();
  return LogicCode::SUCCESS;
}

}  // namespace Com::Orvan::Vode::Tutorial
