// It asks for the day's boost-up whenever it has none to show and one may have become due.
#pragma once

#include "production/view/boost_up/boost_up_views.h"

namespace Game::Scripts::UI {

class BoostUpItemView : public Widget, public IUpdateTime {
 public:
  bool IsShowing() const;
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void ReloadBoostUp();
  void SetShowing(bool isShowing);

  Ref<Button> _buttonSelect;
  BoostUpClock _clock;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
