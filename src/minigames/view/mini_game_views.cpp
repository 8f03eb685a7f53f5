/*
 * Registers the concrete buildings, modals, controllers and cells of the mini-games and the album
 * in one place. Buildings go to the component registry directly, while the interface classes go
 * through RegisterWidgets. Abstract or shared bases such as MarkedBuilding and MiniGamePlayModal
 * are left out, since their subclasses are listed instead.
 */
#include "minigames/view/mini_game_views.h"

#include "engine/ui/ui_components.h"
#include "minigames/view/album/album_gallery_item_view.h"
#include "minigames/view/album/album_milestone_item_view.h"
#include "minigames/view/album/album_photo.h"
#include "minigames/view/album/album_piece_item_view.h"
#include "minigames/view/album/modal_album_gallery.h"
#include "minigames/view/album/modal_album_piece.h"
#include "minigames/view/building_album.h"
#include "minigames/view/building_game_house.h"
#include "minigames/view/games/match_card_item_view.h"
#include "minigames/view/games/mg2048_text.h"
#include "minigames/view/games/mini_game2048_controller.h"
#include "minigames/view/games/mini_game_flip_card_controller.h"
#include "minigames/view/games/mini_game_flip_card_item.h"
#include "minigames/view/games/mini_game_item_view.h"
#include "minigames/view/games/modal_game_match_card.h"
#include "minigames/view/games/modal_mini_game2048.h"
#include "minigames/view/games/modal_mini_game_flip_card.h"
#include "minigames/view/games/modal_select_game.h"

namespace Game::Scripts {

void RegisterMiniGameViews() {
  using namespace UI;
  ComponentRegistry::Add<Buildings::BuildingGameHouse, Buildings::BuildingAlbum>();
  // MiniGameItemView is listed along with the modal because ReloadScroll instantiates it from a
  // template for each game.
  RegisterWidgets<ModalSelectGame, MiniGameItemView, ModalMiniGame2048, MiniGame2048Controller, MG2048Text>();
  RegisterWidgets<ModalMiniGameFlipCard, MiniGameFlipCardController, MiniGameFlipCardItem>();
  // GenLevel creates its cards by type in the same way, so the modal and its card belong together.
  RegisterWidgets<ModalGameMatchCard, MatchCardItemView>();
  RegisterWidgets<ModalAlbumGallery, AlbumGalleryItemView, ModalAlbum, AlbumPhoto, AlbumPieceItemView>();
  RegisterWidgets<ModalAlbumPiece, AlbumMilestoneItemView>();
}

}  // namespace Game::Scripts
