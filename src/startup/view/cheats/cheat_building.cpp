/*
 * Turns a row of two whole numbers, type and amount, into a request for decorations.
 */
#include "startup/view/cheats/cheat_building.h"

#include "gamedata/building_ids.h"
#include "startup/domain/messages.h"
#include "ui/view.h"

namespace Game::Scripts {

using namespace Cheat;

void CheatBuilding::Bind(Binder& bind) {
  Wire<int, int>(bind, "decoration", [](int type, int number) {
    // Any other building type is dropped silently, and nothing is published.
    if (!Vode::Building::BuildingUtils::IsDecoratorBuilding(type)) return;
    VodeMessenger::PublishInbound(CheatBuildingInbound{.Type = type, .Number = number});
  });
}

}  // namespace Game::Scripts
