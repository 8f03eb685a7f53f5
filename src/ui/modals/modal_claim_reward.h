// Presents rewards that have already been granted, and as it closes sends their icons flying to the counters.
#pragma once

#include "ui/modals/game_modal.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts {

class ModalClaimReward : public GameModal {
 public:
  void Initialize(const Arguments& args) override;
  void DidPushEnter() override { ShowAnimation().Forget(); }
  void WillPopExit(const Arguments& popArgs) override;
  void DidPopExit() override;

 private:
  void Bind(Binder& bind) override;
  void SpawnRewardItem();
  Task<> ShowAnimation();
  void OnClickGreat();

  std::vector<Resource> _rewards;
  bool _isCanClaim = false;
  PooledViews<RewardItemView> _rewardItems{"reward_item_view"};
  Ref<Node> _rectBanner, _rectRewardContent;
  Ref<Rect> _cgContent;
  Ref<Button> _buttonGreat;
};

}  // namespace Game::Scripts
