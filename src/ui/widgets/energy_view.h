// The energy counter.
#pragma once

#include "kernel/base/time/time_update_service.h"
#include "ui/widgets/text_resource_shower.h"

namespace Game::Scripts::UI {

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
  virtual void ShowDiningTableCap(bool isShow);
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
