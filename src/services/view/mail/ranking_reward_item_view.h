// A reward of the ranking, for the ranks that earn it.
#pragma once

#include <span>
#include "engine/ui/recycling_list.h"
#include "events/domain/state/ranking_records.h"
#include "gamedata/tables/event_tables.h"
#include "ui/view_fwd.h"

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

}  // namespace Game::Scripts::UI
