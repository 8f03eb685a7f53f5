/*
 * Fills one gallery entry from a puzzle's id: the icon and title need the id alone, while the
 * alert and the shading depend on the player's record, read once in Initialize.
 */
#include "minigames/view/album/album_gallery_item_view.h"

#include <algorithm>
#include "minigames/domain/album/puzzle_services.h"
#include "minigames/view/album/album_photo.h"
#include "minigames/view/album/modal_album_gallery.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

using namespace Vode::Money;

void AlbumGalleryItemView::Bind(Binder& bind) {
  bind(_btnSelect);
  bind(_imgIcon, "icon");
  bind(_notification, "alert");
  bind(_txtTitle, "name");
}

void AlbumGalleryItemView::Initialize(int id, Callback onSelect) {
  GetNode().Name = fmt::format("puzzle_{}", id);
  // Null until a piece is earned, so both tests below check it first, and an untouched puzzle
  // shows no alert.
  const auto puzzle = PuzzleUtils::FindRecord(id);
  _imgIcon->SetSprite(AlbumUtils::GetIcon(id));
  _txtTitle->SetText(AlbumUtils::GetTitle(id));
  _notification->SetActive(puzzle && puzzle->IsAwaitingCompletion());
  UiExtension::SetGrayScaleMaterial(*this, puzzle && puzzle->IsUnlocked());
  AddListener(_btnSelect, this, std::move(onSelect));
}

}  // namespace Game::Scripts::UI
