/*
 * Carries the speed-up prices last given to the button and, on a click, sends the request for the
 * building's cell, after a confirmation if it costs gems.
 */
#include "buildings/view/upgrade/speedup_upgrade_building_action.h"

#include "buildings/domain/building_requirements.h"
#include "buildings/domain/messages.h"
#include "buildings/view/building.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/application.h"
#include "production/domain/speed_up_cost.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"
#include "ui/widgets/boost_up_icon.h"
#include "world/domain/current_island.h"

namespace Game::Scripts::Buildings {

using namespace Vode::Building;

// With a price, the confirmation gets `speedUp` to run; without one it has already run when the
// finished task is returned.
Task<> SpendGemsToSpeedUp(int64_t price, int64_t originPrice, std::function<void()> speedUp) {
  if (price > 0) return UiExtension::OpenModalConfirmGem(price, originPrice, ConfirmSpendGem::SpeedUp, speedUp);
  speedUp();
  return {};
}

void SpeedupUpgradeBuildingAction::SetData(Building& owner, int64_t price, int64_t originPrice) {
  Initialize(owner);
  _price = price;
  _originPrice = originPrice;
}

Task<> SpeedupUpgradeBuildingAction::OnClick() {
  // Captures the cell by value, so the callback needs neither this action nor its building.
  return SpendGemsToSpeedUp(_price, _originPrice, [cell = building->TileMapPos] {
    TutorialManager::PublishTutorial(TutorialEvent::OnClickSpeedUpUpgrade, true);
    VodeMessenger::PublishInbound(BuildingSpeedUpInbound{.Position = cell});
  });
}

}  // namespace Game::Scripts::Buildings
