/*
 * Opens the game selection on a tap, or falls back to the ordinary building behaviour on an
 * unbuilt site.
 */
#include "minigames/view/building_game_house.h"

#include <algorithm>
#include "gamedata/building_ids.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "minigames/domain/album/puzzle_services.h"
#include "ui/view.h"

namespace Game::Scripts::Buildings {

Task<> BuildingGameHouse::SelectWithTargetItem(int itemId) {
  if (IsSiteOnly()) return Building::SelectWithTargetItem(itemId);
  UiExtension::OpenModal(ModalKeys::SelectGame).Forget();
  return {};
}

bool BuildingGameHouse::IsSiteOnly() const {
  // Once the player's building leaves the idle state, the tap opens the games, though Id is still
  // that of a foundation.
  return BuildingUtils::IsFoundationBuilding(Id) && (!PlayerBuildingInMap || PlayerBuildingInMap->IsIdle());
}

bool BuildingGameHouse::IsWorthAVisit() const {
  // Over a site the mark would stand where the countdown of the building does.
  return !BuildingUtils::IsFoundationBuilding(Id) && Player::Money().GetMoney(MoneyType::MINI_GAME_TICKET) > 0;
}

}  // namespace Game::Scripts::Buildings
