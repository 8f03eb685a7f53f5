// The counter of one resource that the player holds, and the energy counter built on it. A cost comes off the shown
// number at once, while a reward adds to it one flying icon at a time.
#pragma once

#include "player/domain/messages.h"
#include "player/domain/time/time_update_service.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

// Attribute: money or item, the id that it tracks. Child: the label "amount".
class TextResourceShower : public Widget {
 public:
  // Jumps to the real amount.
  void ShowStartValue();

 protected:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;
  void OnEnable() override { Init(); }
  void OnDisable() override { _subscriptions.Clear(); }

  virtual void Init();
  virtual void ListenToFlyingItem();
  virtual void ListenToDataChanged();
  virtual void OnForceUpdateHandler() { ShowStartValue(); }
  virtual void RemoveSingleResource(const Resource& cost);
  virtual void OnRewardAddHandler(const RewardAddOutbound&) {}
  virtual void GetStartValue() { currentShowValue = realValue = GetCurrentRealValue(); }
  virtual int64_t GetCurrentRealValue() const;
  virtual void OnFlyingItemReached(const Resource& resource);
  virtual bool IsMatchResource(const Resource& resource) const { return resource == trackResource; }
  virtual void OnDataMoneyUpdatedHandler() { realValue = GetCurrentRealValue(); }
  virtual void ShowCapacity();
  // The loader says false as its cover lifts and true a moment later, when the counters take their start.
  virtual void OnLoadingFinished(bool isFinish) {
    if (isFinish) ShowStartValue();
  }

  Resource trackResource;
  Ref<Label> textResource;
  int64_t currentShowValue = 0;
  // As last read.
  int64_t realValue = 0;
  SubscriptionBag _subscriptions;
};

// Energy against its cap, and the time to the next point. Energy only regenerates because this asks for it.
// Children: also the label "countdown" and optionally the Slider "bar".
class EnergyView : public TextResourceShower, public IUpdateTime {
 public:
  Task<> UpdateAtFixedInterval() override;

 protected:
  void Bind(Binder& bind) override;
  void OnDisable() override;
  void Init() override;
  void ShowCapacity() override;
  void ShowDiningTableCap(bool isShow);
  virtual std::string FormatCountDown(int64_t seconds) const;

 private:
  void OnMoneyRegenOutbound(const Money::MoneyRegenOutbound& result);
  void UpdateCountDownTime();

  Ref<Label> _textEnergyCountdown;
  Ref<Slider> _energySlider;
  int64_t _maxCap = 0;
  // Seconds.
  int _moneyRegenInterval = 0;
  bool _isShowDiningTableCap = false;
};

}  // namespace Game::Scripts::UI
