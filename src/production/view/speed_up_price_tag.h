// The gem price of skipping a wait, on a speed-up button.
#pragma once

#include "production/view/speed_up_price.h"

namespace Game::Scripts {

class SpeedUpPriceTag : public Widget {
 public:
  // A wait that is free to skip shows neither icon.
  void Show(const SpeedUpPrice& price, bool isCanWatchAds = false);

 private:
  void Bind(Binder& bind) override;

  Ref<Node> _iconAds, _iconGem;
  Ref<Label> _txtPrice;
  Ref<BoostUpIcon> _boostUpIcon;
};

}  // namespace Game::Scripts
