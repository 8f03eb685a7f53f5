// One advert format on the mediation service. Once asked to load, it keeps an advert ready: it loads the next after
// each showing, and tries again after a load that failed.
#pragma once

#include "foundation/prelude.h"
#include "platform/adverts.h"

namespace Game::Scripts::Manager {

namespace AdsFormat {
inline constexpr auto REWARDED = "rewarded";
inline constexpr auto INTERSTITIAL = "interstitial";
}  // namespace AdsFormat

class AdsAgent {
 public:
  explicit AdsAgent(Platform::AdFormat format);
  AdsAgent(const AdsAgent&) = delete;
  AdsAgent& operator=(const AdsAgent&) = delete;

  bool IsAdsReadyNative() const;
  // Does nothing while one is ready.
  void LoadAdsNative();
  void ShowAdsNative(const std::string& placement);

  Platform::AdEvents& Events() const;

 private:
  const std::string& UnitId() const;
  Task<> RetryLoad();

  Platform::AdFormat _format;
};

}  // namespace Game::Scripts::Manager

namespace Com::Orvan::Vode {

namespace Manager = Game::Scripts::Manager;

}
