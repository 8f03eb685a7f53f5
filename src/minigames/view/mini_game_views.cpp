#include "minigames/view/mini_game_views.h"

#include "engine/ui/ui_components.h"
#include "minigames/view/album/album_photo.h"
#include "minigames/view/album/modal_album_piece.h"
#include "minigames/view/games/mini_game_2048_controller.h"
#include "minigames/view/games/mini_game_flip_card_controller.h"
#include "minigames/view/games/mini_game_modals.h"
#include "minigames/view/games/modal_game_match_card.h"
#include "minigames/view/games/modal_select_game.h"
#include "minigames/view/mini_game_buildings.h"

namespace Game::Scripts {

void RegisterMiniGameViews() {
  using namespace UI;
  ComponentRegistry::Add<Buildings::BuildingGameHouse, Buildings::BuildingAlbum>();
  RegisterWidgets<ModalSelectGame, MiniGameItemView, ModalMiniGame2048, MiniGame2048Controller, MG2048Text>();
  RegisterWidgets<ModalMiniGameFlipCard, MiniGameFlipCardController, MiniGameFlipCardItem>();
  RegisterWidgets<ModalGameMatchCard, MatchCardItemView>();
  RegisterWidgets<ModalAlbumGallery, AlbumGalleryItemView, ModalAlbum, AlbumPhoto, AlbumPieceItemView>();
  RegisterWidgets<ModalAlbumPiece, AlbumMilestoneItemView>();
}

}  // namespace Game::Scripts
