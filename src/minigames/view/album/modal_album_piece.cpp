/*
 * Shows the open event's puzzle and plays its opening. Initialize fills in the title, photo,
 * milestones and countdown; DidPushEnter then starts PlayOpening, which fills the bar and drops
 * the covers of newly earned pieces. Until that ends, _isAnimating holds back both the buttons and
 * the close at the event's end.
 */
#include "minigames/view/album/modal_album_piece.h"

#include "minigames/domain/album/puzzle_services.h"
#include "minigames/view/album/album_milestone_item_view.h"
#include "minigames/view/album/album_photo.h"
#include "offers/view/pack_suggestions.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "ui/view_utils.h"
#include "ui/widgets/text_timer_countdown.h"
#include "world/view/finders/find_utils.h"

namespace Game::Scripts::UI {
namespace {

using namespace Vode::Money;

constexpr float BarSeconds = 1;

// A pack suggestion comes first; only if none is triggered is the player led to a place that earns
// a piece. It uses nothing of the modal, so it can be handed to CloseThen.
void FindPiece() {
  constexpr Resource Piece = Resource::Money(MoneyType::PUZZLE_UNOPENED_PIECE, 1);
  if (PurchaseSuggestUtils::TriggerPackContainItem(Piece, true, false, true)) return;
  FindUtils::FindTargetByResource(Piece, QuestType::RESOURCE_EARN);
}

}  // namespace

void ModalAlbumPiece::Bind(Binder& bind) {
  bind(_photo, "photo");
  bind(_rectMilestones, "milestones");
  bind(_milestoneSlider, "bar");
  bind(_txtTitle, "title");
  bind(_txtProgress, "progress");
  bind(_btnFindPiece, "button_find");
  bind(_countdown, "countdown");
}

void ModalAlbumPiece::Initialize(const Arguments&) {
  AddListener(_btnFindPiece, this, &ModalAlbumPiece::OnClickFindPiece);
  // Set before the early return, so the label reads zero even when no puzzle is open.
  ShowProgress(0);
  const auto* row = PuzzleUtils::GetOpenPuzzle();
  if (!row) return;
  // The record must be in place before SetupMilestones, which hands it to each item.
  _playerPuzzle = PuzzleUtils::FindRecord(row->id);
  _photo->Show(row->id, false);
  _txtTitle->SetText(AlbumUtils::GetTitle(row->id));
  SetupMilestones(row->id);
  _countdown->StartTimer(CountdownType::EndEvent, [this] { CloseAtEventEnd().Forget(); });
}

void ModalAlbumPiece::SetupMilestones(int puzzleId) {
  const auto* row = VodeLoader::GetCsv<Csv::PuzzleMilestoneRewardData>().data.Find(puzzleId);
  if (!row) return;
  for (const auto& [numberPiece, milestone] : row->rewards) {
    _milestones.push_back(numberPiece);
    // The size after the push gives a number from 1. Of 4 milestones the second stands at 2 / 4 =
    // 0.5, whatever its number of pieces, so FillBar has to convert the piece count into a bar
    // value.
    const int ordinal = static_cast<int>(_milestones.size());
    auto& item = Templates::Instantiate<AlbumMilestoneItemView>("album_milestone_item_view", *_rectMilestones);
    item.Initialize({ordinal, numberPiece, _playerPuzzle, milestone.rewards});
    // Each has an equal share of the bar, and stands at its end.
    item.GetRect().EditPlacement().Anchor.x = static_cast<float>(ordinal) / static_cast<float>(row->rewards.size());
  }
}

Task<> ModalAlbumPiece::PlayOpening() {
  co_await FillBar();
  if (_playerPuzzle) {
    co_await Reveal();
    if (IsDestroyed()) co_return;
    // Sent only once the covers have fallen, since Reveal reads PiecesNotDisplayed. If the modal
    // is destroyed during the fall, nothing is reported.
    VodeMessenger::PublishInbound(PuzzleDisplayInbound{.PuzzleId = _playerPuzzle->Id});
    VodeMessenger::Publish(Signals::UpdateNotification, true);
  }
  _isAnimating = false;
}

// The bar and the counter share one duration, so they finish together. Without a record both run
// with zero pieces.
Tween ModalAlbumPiece::FillBar() {
  const int opened = _playerPuzzle ? _playerPuzzle->OpenedCount() : 0;
  return Tween::Sequence(*this)
      .Then(Tween::Fill(*_milestoneSlider, UIUtils::GetValueMilestoneSlider(opened, _milestones), BarSeconds))
      .Join(Tween::Value(*this, 0, static_cast<float>(opened), BarSeconds,
                         [this](float count) { ShowProgress(RoundToInt(count)); }));
}

Tween ModalAlbumPiece::Reveal() {
  AlbumPhoto& photo = *_photo;
  const Tween falls = Tween::Sequence(*this);
  for (const PlayerPuzzlePiece& piece : _playerPuzzle->PiecesNotDisplayed) {
    // Joined tweens start together. A piece outside the grid has no cover, and Cover would throw
    // on its index.
    if (piece.IsInGrid()) falls.Join(photo.Cover(piece.Index()).FallDown());
  }
  return falls;
}

void ModalAlbumPiece::ShowProgress(int opened) {
  _txtProgress->SetText(fmt::format("{}/{}", opened, MoneyConstant::PUZZLE_MAX_PIECE));
}

void ModalAlbumPiece::OnClickClose() {
  if (!_isAnimating) Close().Forget();
}

// If the event ends during the opening, the modal stays until the animation is over.
Task<> ModalAlbumPiece::CloseAtEventEnd() {
  co_await WaitUntil([this] { return !_isAnimating; });
  co_await CloseThen({});
}

void ModalAlbumPiece::OnClickFindPiece() {
  if (!_isAnimating) CloseThen(FindPiece).Forget();
}

}  // namespace Game::Scripts::UI
