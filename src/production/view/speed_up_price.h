// The gem price of skipping a wait, as the speed-up buttons of slots, fields and animals show it.
#pragma once

#include "player/domain/resources/sources.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

struct SpeedUpPrice {
  // For a wait of `seconds` from `startTime`.
  SpeedUpPrice(DateTime startTime, int seconds, SpendSource source);

  // After and before the day's discount.
  int64_t Price, OriginPrice;
};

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
