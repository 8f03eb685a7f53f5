/*
 * Keeps the mark over a building in step with IsWorthAVisit, which each subclass answers.
 */
#include "minigames/view/mini_game_buildings.h"

#include <algorithm>

#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "minigames/domain/album/puzzle_services.h"
#include "ui/view.h"

namespace Game::Scripts::Buildings {

void MarkedBuilding::Bind(Binder& bind) {
  Building::Bind(bind);
  bind(_mark, "mark");
}

void MarkedBuilding::InitSubscriber() {
  // Asks again when the player's money data changes, so the mark need not wait for the next change
  // of state.
  _subscriptions.On(Signals::DataMoneyUpdated, this, &MarkedBuilding::UpdateMark);
  Building::InitSubscriber();
}

void MarkedBuilding::SetFreeState() {
  Building::SetFreeState();
  UpdateMark();
}

}  // namespace Game::Scripts::Buildings
