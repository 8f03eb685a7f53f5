// One merchant's visit: the orders on display, a bar with a cell for each order of the visit, and the time left.
#pragma once

#include "kernel/base/time/time_update_service.h"
#include "orders/view/merchants/merchant_milestone_item_view.h"
#include "ui/modals/game_modal.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::UI {

class MerchantOrderItemView;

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
