/*
 * Ties the adverts button to the mediation debugger; no number is read from the row.
 */
#include "startup/view/cheats/cheat_ads.h"

#include "platform/adverts.h"
#include "ui/view.h"

namespace Game::Scripts {

void CheatAds::Bind(Binder& bind) {
  Wire(bind, "adverts", [] { Singleton::Of<Platform::Adverts>().ShowMediationDebugger(); });
}

}  // namespace Game::Scripts
