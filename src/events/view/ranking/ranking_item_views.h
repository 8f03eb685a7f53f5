// The cells of the ranking: a player's row, a reward, and a line that says how spending earns points.
#pragma once

#include <span>

#include "engine/ui/recycling_list.h"
#include "events/domain/state/ranking_records.h"
#include "gamedata/tables/event_tables.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {
class CellAvatarSelection;
}

namespace Game::Scripts::UI {

class RankingRewardItemView : public Widget {
 public:
  static constexpr char Address[] = "ranking_reward_item_view";

  // Several rewards show as a gift that lists them when tapped; none hides the cell.
  void SetData(std::span<const Resource> rewards);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnSelected();

  Ref<ResourceView> _gOReward;
  Ref<Button> _buttonSelect;
  std::vector<Resource> _rewards;
};

struct RankingItemData {
  // From 1.
  int RankingPosition = 0;
  Ranking::ServerRankingEntry ServerRankingEntry;
  std::vector<Resource> Rewards;
};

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

class RankingChallengeItemView : public Widget {
 public:
  static constexpr char Address[] = "challenge_item_view";

  void SetupUI(const Csv::EventPointConvertData::EntryConvertRate& rate);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _imageSource;
  Ref<Label> _textInfo;
  Ref<ResourceView> _points;
};

}  // namespace Game::Scripts::UI
