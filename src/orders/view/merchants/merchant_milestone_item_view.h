// A cell of the merchant's bar, one for each order of the visit, with the rewards that some hold.
#pragma once

#include "kernel/base/time/time_update_service.h"
#include "ui/modals/game_modal.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::UI {

enum class MerchantMilestoneState { ACTIVE = 0, DELETED = 1, COMPLETED = 2 };

class MerchantMilestoneItemView : public Widget {
 public:
  // Most cells have none.
  void InitializeReward(std::vector<Resource> rewards);
  bool IsContainRewards() const { return !_rewards.empty(); }
  void OnClickShowRewards();
  void SetupUI(MerchantMilestoneState state);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Node> _defaultItem, _cancelItem, _doneItem;
  Ref<Button> _buttonReward;
  std::vector<Resource> _rewards;
};

}  // namespace Game::Scripts::UI
