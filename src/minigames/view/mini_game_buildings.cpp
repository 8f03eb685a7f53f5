#include "minigames/view/mini_game_buildings.h"

#include <algorithm>

#include "minigames/domain/album/puzzle_services.h"
#include "player/domain/player.h"
#include "player/domain/state/player_money_inventory.h"
#include "ui/view.h"

namespace Game::Scripts::Buildings {

void MarkedBuilding::Bind(Binder& bind) {
  Building::Bind(bind);
  bind(_mark, "mark");
}

void MarkedBuilding::InitSubscriber() {
  _subscriptions.On(Signals::DataMoneyUpdated, this, &MarkedBuilding::UpdateMark);
  Building::InitSubscriber();
}

void MarkedBuilding::SetFreeState() {
  Building::SetFreeState();
  UpdateMark();
}

Task<> BuildingGameHouse::SelectWithTargetItem(int) {
  UiExtension::OpenModal(ModalKeys::SelectGame).Forget();
  return {};
}

bool BuildingGameHouse::IsWorthAVisit() const { return Player::Money().GetMoney(MoneyType::MINI_GAME_TICKET) > 0; }

Task<> BuildingAlbum::SelectWithTargetItem(int) {
  UiExtension::OpenModal(ModalKeys::AlbumGallery).Forget();
  return {};
}

void BuildingAlbum::InitSubscriber() {
  _subscriptions.On<Vode::Money::PuzzleCompleteOutbound>([this] { UpdateMark(); });
  MarkedBuilding::InitSubscriber();
}

bool BuildingAlbum::IsWorthAVisit() const {
  return Vode::Money::PuzzleUtils::GetOpenPuzzle() &&
         std::ranges::any_of(Player::Money().Puzzles,
                             [](const auto& held) { return held.second->IsAwaitingCompletion(); });
}

}  // namespace Game::Scripts::Buildings
