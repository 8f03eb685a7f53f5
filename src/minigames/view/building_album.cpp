/*
 * Opens the album gallery on a tap, whatever the item id, and refreshes the building's mark
 * whenever a puzzle completion is answered.
 */
#include "minigames/view/building_album.h"

#include <algorithm>
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "minigames/domain/album/puzzle_services.h"
#include "ui/view.h"

namespace Game::Scripts::Buildings {

Task<> BuildingAlbum::SelectWithTargetItem(int) {
  UiExtension::OpenModal(ModalKeys::AlbumGallery).Forget();
  return {};
}

void BuildingAlbum::InitSubscriber() {
  _subscriptions.On<Vode::Money::PuzzleCompleteOutbound>([this] { UpdateMark(); });
  MarkedBuilding::InitSubscriber();
}

// Needs an open puzzle, but the one awaiting completion may be any the player holds.
bool BuildingAlbum::IsWorthAVisit() const {
  return Vode::Money::PuzzleUtils::GetOpenPuzzle() &&
         std::ranges::any_of(Player::Money().Puzzles,
                             [](const auto& held) { return held.second->IsAwaitingCompletion(); });
}

}  // namespace Game::Scripts::Buildings
