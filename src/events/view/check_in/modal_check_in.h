// The daily check-in: this week's seven tiles under the bar of gifts.
#pragma once

#include "events/domain/messages.h"
#include "events/view/milestone_widgets.h"
#include "player/domain/time/time_update_service.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

class ItemCheckInDay : public Widget {
 public:
  void SetData(int dayInWeek, bool canClaim, bool hasClaimed, const Resource& reward);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void ShowUI();
  void OnClickClaim();

  Ref<Button> _buttonClaim;
  Ref<ResourceView> _rewardView;
  Ref<Label> _textDay;
  Ref<Node> _gameObjectGlow, _gameObjectPanelLock, _iconTick;
  Resource _reward;
  bool _canClaim = false;
  bool _hasClaimed = false;
};

class ItemCheckInGift : public Widget {
 public:
  void SetData(int milestone, int claimedDays, std::vector<Resource> rewards);
  bool IsReachMilestone(int claimedDays) const { return claimedDays == _targetMilestone; }
  void OnClaimReward(const std::vector<Resource>& rewards);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void SetupUI();
  void OnClickShowReward();

  Ref<Button> _buttonShowReward;
  Ref<GiftView> _gift;
  Ref<Label> _textMilestone;
  std::vector<Resource> _resources;
  int _targetMilestone = 0;
  bool _hasClaimed = false;
};

// Counts down to the midnight after its creation, and from then on keeps asking the modal to close.
class CheckInTimeView : public Widget, public IUpdateTime {
 public:
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override;
  // Returns the seconds shown.
  int64_t ShowTime();

  Ref<Label> _textCountDownTime;
  DateTime _midnight;
};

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
  std::vector<Ref<ItemCheckInDay>> _itemCheckInDays;
  std::vector<Ref<ItemCheckInGift>> _itemCheckInGifts;
  bool _blockCloseModal = false;
};

}  // namespace Game::Scripts::UI
