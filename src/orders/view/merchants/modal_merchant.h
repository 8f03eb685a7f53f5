// One merchant's visit: the orders on display, a bar with a cell for each order of the visit, and the time left.
#pragma once

#include "player/domain/time/time_update_service.h"
#include "ui/modals/game_modal.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::UI {

class MerchantOrderItemView;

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

// Its argument is the merchant's type.
class ModalMerchant : public GameModal, public IUpdateTime {
 public:
  void Initialize(const Arguments& args) override;
  void DidPushEnter() override;
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnDisable() override { TimeUpdateService::Unregister(*this); }
  void SetupOrderUI();
  void SetupMilestoneUI();
  void UpdateMilestones();

  Ref<Label> _title, _textTime, _textRemaining;
  Ref<Image> _portrait;
  Ref<Rect> _rectMilestonePanel;
  std::vector<Ref<MerchantOrderItemView>> _orderItems;
  PooledViews<MerchantMilestoneItemView> _milestoneItems{"merchant_milestone_item"};

  int _merchantType = 0;
  DateTime _endTime;
};

}  // namespace Game::Scripts::UI
