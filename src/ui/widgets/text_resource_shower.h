// The counter of one resource that the player holds. A cost comes off the shown number at once, while a reward adds
// to it one flying icon at a time.
#pragma once

#include "kernel/base/time/time_update_service.h"
#include "kernel/domain/messages.h"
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

}  // namespace Game::Scripts::UI
