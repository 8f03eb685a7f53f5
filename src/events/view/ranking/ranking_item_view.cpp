#include "events/view/ranking/ranking_item_view.h"

#include "kernel/domain/state/player.h"
#include "services/view/profile/cell_avatar_selection.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "ui/widgets/resource_view.h"

namespace Game::Scripts::UI {

namespace {

void ShowOnly(const std::vector<Ref<Node>>& decorations, int position) {
  int place = 0;
  for (const auto& decoration : decorations) decoration->SetActive(++place == position);
}

}  // namespace

void RankingItemView::Bind(Binder& bind) {
  bind(cellAvatarSelection, "profile");
  bind(_txtRank, "rank");
  bind(_txtPlayerName, "player_name");
  bind(_ownFrame, "own_frame");
  bind(_pointItem, "points");
  bind(_rewardItems, "prizes");
  bind(_panels, "panels");
  bind(_cups, "cups");
}

void RankingItemView::SetupUI(const RankingItemData& data, int moneyTypeForPoint) {
  const auto& entry = data.ServerRankingEntry;
  _ownFrame->SetActive(entry.PlayerId == Player::Id());
  ShowOnly(_panels, data.RankingPosition);
  ShowOnly(_cups, data.RankingPosition);
  cellAvatarSelection->ShowProfile(entry.AvatarId, entry.FrameId);
  _txtRank->SetNumber(data.RankingPosition);
  _txtPlayerName->SetText(TextUtils::GetPlayerNameForDisplay(entry.PlayerName));
  _pointItem->Set(Resource::Money(moneyTypeForPoint, entry.Point));

  std::span<const Resource> left = data.Rewards;
  for (const auto& slot : _rewardItems) {
    const size_t taken = slot == _rewardItems.back() ? left.size() : std::min<size_t>(left.size(), 1);
    slot->SetData(left.first(taken));
    left = left.subspan(taken);
  }
}

}  // namespace Game::Scripts::UI
