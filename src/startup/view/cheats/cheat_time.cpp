/*
 * Ties a toggle to the time manager's flag for ignoring the server's time.
 */
#include "startup/view/cheats/cheat_time.h"

#include "engine/ui/ui_components.h"
#include "kernel/base/time/time_manager.h"
#include "ui/view.h"

namespace Game::Scripts {

void CheatTime::Bind(Binder& bind) { bind(_toggle); }

void CheatTime::OnStart() {
  // The state is shown before the listener is added, so showing it does not write the flag back.
  _toggle->SetOn(Singleton::Of<TimeManager>().IsIgnoreServerTime);
  _toggle->Changed.Add([](bool isOn) { Singleton::Of<TimeManager>().IsIgnoreServerTime = isOn; });
}

}  // namespace Game::Scripts
