/*
 * Registers the cheat panel together with its tools, and publishes a signal when the panel is
 * popped.
 */
#include "startup/view/cheats/modal_cheat.h"

#include "engine/ui/ui_components.h"
#include "startup/view/cheats/cheat_ads.h"
#include "startup/view/cheats/cheat_building.h"
#include "startup/view/cheats/cheat_daily_task.h"
#include "startup/view/cheats/cheat_inventory.h"
#include "startup/view/cheats/cheat_quest.h"
#include "startup/view/cheats/cheat_rating.h"
#include "startup/view/cheats/cheat_time.h"
#include "ui/view.h"

namespace Game::Scripts {

void ModalCheat::WillPopExit(const Arguments& popArgs) {
  // This override replaces the base class's exit step, which therefore runs only through this
  // call.
  GameModal::WillPopExit(popArgs);
  VodeMessenger::Publish(Signals::ForceUpdateTextResource, false);
}

void RegisterCheatViews() {
  // A new tool has to be added to this list too, or this call will not register it.
  RegisterWidgets<ModalCheat, CheatInventory, CheatBuilding, CheatQuest, CheatDailyTask, CheatRating, CheatAds,
                  CheatTime>();
}

}  // namespace Game::Scripts
