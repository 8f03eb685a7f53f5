/*
 * Runs the album's two modals, which take each other's place through PopThenPushModal. The gallery
 * lists the puzzles of the config table and hands the chosen id, with the ids to browse, to the
 * photo modal. That modal keeps only the current id and redraws itself from the player's record
 * after each change. A claim leaves as an inbound message, and its result comes back through the
 * subscription made in Initialize.
 */
#include "minigames/view/album/modal_album.h"

#include <algorithm>

#include "minigames/domain/album/puzzle_services.h"
#include "minigames/view/album/album_gallery_item_view.h"
#include "minigames/view/album/album_photo.h"
#include "minigames/view/album/modal_album_gallery.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

using namespace Vode::Money;

const auto& Puzzles() { return VodeLoader::GetCsv<Csv::PuzzleConfig>().data; }

}  // namespace

void AlbumModal::WillPopExit(const Arguments&) {
  UiExtension::OnWillPopExit();
  VodeMessenger::Publish(Signals::ShowUIGamePlay, false);
}

void ModalAlbumGallery::Bind(Binder& bind) { bind(_grid, "content"); }

void ModalAlbumGallery::Initialize(const Arguments&) {
  for (const int id : Puzzles().Keys()) {
    auto& entry = Templates::Instantiate<AlbumGalleryItemView>("album_gallery_item_view", *_grid);
    entry.Initialize(id, [this, id] { OnClickSelect(id); });
  }
}

// Puts the chosen id first and keeps the others in order. With 101, 102 and 201, choosing 102
// passes 102, 101, 201, so Next leads to 101 and Previous wraps round to 201.
void ModalAlbumGallery::OnClickSelect(int id) {
  std::vector<int> ids = Puzzles().Keys();
  std::erase(ids, id);
  ids.insert(ids.begin(), id);
  UiExtension::PopThenPushModal(ModalKeys::Album, this, {id, ids}).Forget();
}

void ModalAlbum::Bind(Binder& bind) {
  bind(_photo, "photo");
  bind(_descriptionBoard, "description");
  bind(_txtDescription, "description/text");
  bind(_txtTitle, "title");
  bind(_btnClaim, "button_claim");
  bind(_btnPrevious, "button_previous");
  bind(_btnNext, "button_next");
  bind(_btnSelectReward, "button_reward");
}

void ModalAlbum::Initialize(const Arguments& args) {
  _currentId = args.Get<int>(0);
  _browsedIds = args.Get<std::vector<int>>(1, {});
  // With one id or none there is nowhere to go. Hiding the buttons also keeps OnChange, which
  // divides by the number of ids, from running on an empty list.
  _btnPrevious->SetActive(_browsedIds.size() > 1);
  _btnNext->SetActive(_browsedIds.size() > 1);
  AddListener(_btnClaim, this, &ModalAlbum::OnClickClaim);
  AddListener(_btnPrevious, this, [this] { OnChange(-1); });
  AddListener(_btnNext, this, [this] { OnChange(1); });
  AddListener(_btnSelectReward, this, &ModalAlbum::OnSelectReward);
  _subscriptions.On<PuzzleCompleteOutbound>([this](const PuzzleCompleteOutbound& result) {
    // The player may browse on before the result arrives, so a result for another puzzle changes
    // nothing here.
    if (!result.IsSuccess() || result.Id != _currentId) return;
    UiExtension::OpenModalReward(result.Rewards, false, true).Forget();
    SetupUI();
  });
  SetupUI();
}

void ModalAlbum::OnClickClose() { UiExtension::PopThenPushModal(ModalKeys::AlbumGallery, this).Forget(); }

// Safe to call again whenever the id or the record changes. A missing record counts as a puzzle
// not yet completed.
void ModalAlbum::SetupUI() {
  const auto puzzle = PuzzleUtils::FindRecord(_currentId);
  _photo->Show(_currentId, puzzle && puzzle->IsUnlocked());
  _txtTitle->SetText(AlbumUtils::GetTitle(_currentId));
  _descriptionBoard->SetActive(!puzzle || !puzzle->IsCompleted());
  _txtDescription->SetKey(puzzle && puzzle->IsAllPiecesOpened() ? "game_ui/Album_photo_found"
                                                                : "game_ui/Album_complete_photo");
}

void ModalAlbum::OnChange(int direction) {
  const auto count = std::ssize(_browsedIds);
  const auto position = std::ranges::find(_browsedIds, _currentId) - _browsedIds.begin();
  // Adding the count keeps the left side of % from going negative: of 3 ids, a step back from
  // position 0 gives (0 - 1 + 3) % 3 = 2, the last.
  _currentId = _browsedIds[(position + direction + count) % count];
  SetupUI();
}

// A completed puzzle ignores the tap, one with its pieces all open sends the claim, and any other
// shows a hint naming its event. The view is not touched here: it changes when the result arrives.
void ModalAlbum::OnClickClaim() {
  const auto puzzle = PuzzleUtils::FindRecord(_currentId);
  if (puzzle && puzzle->IsCompleted()) return;
  if (puzzle && puzzle->IsAllPiecesOpened()) {
    VodeMessenger::PublishInbound(PuzzleCompleteInbound{.PuzzleId = _currentId});
  } else if (const auto* row = Puzzles().Find(_currentId)) {
    ToastUtils::Show(
        LocalizationUtils::GetGameUI("Complete_puzzle_x_to_unlock", AlbumUtils::GetEventTitle(row->eventType)));
  }
}

void ModalAlbum::OnSelectReward() {
  if (const auto* row = Puzzles().Find(_currentId)) {
    VodeMessenger::Publish(Signals::ShowRewardPanel, {_btnSelectReward->GetNode(), row->rewards});
  }
}

}  // namespace Game::Scripts::UI
