// A player's row in the ranking: rank, name, picture and points.
#pragma once

#include "events/view/ranking/ranking_item_views.h"
#include "services/view/mail/ranking_reward_item_view.h"

namespace Game::Scripts {
class CellAvatarSelection;
}  // namespace Game::Scripts

namespace Game::Scripts::UI {

class RankingItemView : public ListCell {
 public:
  static constexpr char Address[] = "ranking_item_view";

  void SetupUI(const RankingItemData& data, int moneyTypeForPoint);

 private:
  void Bind(Binder& bind) override;

  Ref<CellAvatarSelection> cellAvatarSelection;
  Ref<Label> _txtRank, _txtPlayerName;
  Ref<Node> _ownFrame;
  Ref<ResourceView> _pointItem;
  std::vector<Ref<RankingRewardItemView>> _rewardItems;
  // The decorations of the top places, the winner's first.
  std::vector<Ref<Node>> _panels, _cups;
};

}  // namespace Game::Scripts::UI
