// The daily check-in: this week's seven tiles under the bar of gifts.
#pragma once

#include "events/domain/messages.h"
#include "events/view/check_in/item_check_in_day.h"
#include "events/view/check_in/item_check_in_gift.h"
#include "events/view/milestone_widgets.h"
#include "kernel/base/time/time_update_service.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

// Does not send claims, which the tiles do themselves; it listens for the results and animates
// them.
class ModalCheckIn : public GameModal {
 public:
  void Initialize(const Arguments& args) override;
  void OnClickClose() override;

 private:
  void Bind(Binder& bind) override;
  void SetupDataDay();
  void SetupDataMilestone();
  void UpdateProgressUI();
  Task<> OnDailyClaim(DailyCheckIn::CheckInDailyClaimOutbound result);
  Task<> RunAnimationClaim(Vec2 origin);

  Ref<Slider> _imageFill;
  Ref<Label> _textTotalDays;
  Ref<Node> _rtTick, _rtAnimationTick;
  // In column order, the first being column 1.
  std::vector<Ref<ItemCheckInDay>> _itemCheckInDays;
  std::vector<Ref<ItemCheckInGift>> _itemCheckInGifts;
  // True while a claim is animated, when OnClickClose does nothing. ClosesOnBack is switched
  // together with it.
  bool _blockCloseModal = false;
};

}  // namespace Game::Scripts::UI
