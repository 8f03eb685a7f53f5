// The offer that pops up on the main screen now and then: a reward for an advert, for as long as its ring drains.
#pragma once

#include "kernel/base/time/time_update_service.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

// It stays active; its child "button_flash_ads" comes and goes.
class ButtonFlashAds : public Widget, public IUpdateTime {
 public:
  static constexpr int REWARD_ID = 1;

  void Initialize();
  // Starts a wait of `factor` times the usual one, unless one is running or the button shows.
  void TriggerShowButtonAds(int factor);
  Task<> UpdateAtFixedInterval() override;

 private:
  void Bind(Binder& bind) override;
  void OnDestroy() override;

  void ShowButton(const Resource& reward, float timeDuration);
  void OnTimeOut();
  void OnClickFlashAds();
  void Disable();

  Ref<Button> _button;
  Ref<Image> _imageReward, _imageProgress;
  Ref<Label> _textNumber;
  // Seconds: the usual wait, and the one that is running.
  int _intervalBetweenAds = 0;
  int _interval = 0;
  DateTime _timeStartCoolDown;
  bool _isCanTrigger = true;
  Tween _tween;
};

}  // namespace Game::Scripts::UI
