/*
 * Shows one milestone as claimed or closed, with an alert while it can be claimed, and turns a tap
 * into a claim or a look at the rewards. A tap changes nothing here by itself: the claim goes out
 * as a request, and the subscription made in Initialize redraws the item from the puzzle's record
 * when a successful result arrives.
 */
#include "minigames/view/album/album_milestone_item_view.h"

#include "minigames/domain/album/puzzle_services.h"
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

// The last variant serves every milestone from there on.
void ShowVariant(const std::vector<Ref<Node>>& variants, int ordinal, bool isShown) {
  // Ordinals count from 1: with three variants, ordinal 2 shows the second, and ordinal 5 is held
  // to 3 and shows the last.
  const int count = static_cast<int>(variants.size());
  for (int i = 0; i < count; ++i) variants[i]->SetActive(isShown && i == std::min(ordinal, count) - 1);
}

}  // namespace

void AlbumMilestoneItemView::Bind(Binder& bind) {
  bind(_iconOpens, "opened");
  bind(_iconCloses, "closed");
  bind(_iconNotify, "alert");
  bind(_textTarget, "target");
  bind(_buttonSelect);
}

void AlbumMilestoneItemView::Initialize(MilestoneData data) {
  _data = std::move(data);
  GetNode().Name = fmt::format("milestone_{}", _data.milestone);
  SetupUI();
  AddListener(_buttonSelect, this, &AlbumMilestoneItemView::OnSelected);
  _subscriptions.On<PuzzleMilestoneClaimOutbound>([this](const PuzzleMilestoneClaimOutbound& result) {
    // The subscription is to the result type, so claims of other milestones arrive here too and
    // are passed over.
    if (!result.IsSuccess() || result.NumberPiece != _data.milestone) return;
    SetupUI();
    VodeMessenger::Publish(Signals::UpdateNotification, true);
    UiExtension::OpenModalReward(result.Rewards, false, true).Forget();
  });
}

bool AlbumMilestoneItemView::IsClaimed() const {
  return _data.playerPuzzle && _data.playerPuzzle->IsMilestoneClaimed(_data.milestone);
}

// OpenedCount includes cells whose reveal has not been played, so a milestone can be claimed
// before they are shown.
bool AlbumMilestoneItemView::IsCanClaim() const {
  return _data.playerPuzzle && _data.playerPuzzle->OpenedCount() >= _data.milestone && !IsClaimed();
}

void AlbumMilestoneItemView::SetupUI() {
  ShowVariant(_iconOpens, _data.id, IsClaimed());
  ShowVariant(_iconCloses, _data.id, !IsClaimed());
  _iconNotify->SetActive(IsCanClaim());
  // The claimed look has its open gift alone.
  if (!IsClaimed()) _textTarget->SetNumber(_data.milestone);
}

void AlbumMilestoneItemView::OnSelected() {
  // IsCanClaim also ensures that there is a record to take the Id from. Without one, or with too
  // few pieces, the tap shows the rewards; once claimed, it does nothing.
  if (IsCanClaim()) {
    VodeMessenger::PublishInbound(
        PuzzleMilestoneClaimInbound{.PuzzleId = _data.playerPuzzle->Id, .NumberPiece = _data.milestone});
  } else if (!IsClaimed()) {
    VodeMessenger::Publish(Signals::ShowRewardPanel, {GetNode(), _data.rewards});
  }
}

}  // namespace Game::Scripts::UI
