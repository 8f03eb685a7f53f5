#include "minigames/view/building_game_house.h"

#include <algorithm>
#include "minigames/domain/album/puzzle_services.h"
#include "player/domain/player.h"
#include "player/domain/state/player_money_inventory.h"
#include "ui/view.h"

namespace Game::Scripts::Buildings {

Task<> BuildingGameHouse::SelectWithTargetItem(int) {
  UiExtension::OpenModal(ModalKeys::SelectGame).Forget();
  return {};
}

bool BuildingGameHouse::IsWorthAVisit() const { return Player::Money().GetMoney(MoneyType::MINI_GAME_TICKET) > 0; }

}  // namespace Game::Scripts::Buildings
