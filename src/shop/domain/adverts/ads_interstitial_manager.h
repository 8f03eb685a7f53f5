// Keeps an interstitial advert loaded, and decides whether the player may be shown one. No screen asks for one.
#pragma once

#include "kernel/base/time/time_update_service.h"
#include "shop/domain/adverts/ads_agent.h"

namespace Game::Scripts::Manager {

namespace AdsInterPlacement {
inline constexpr auto OBSTACLE_EXPLOIT = "obstacle_exploit";
}

class AdsInterstitialManager : public IUpdateTime {
 public:
  AdsInterstitialManager();

  bool IsAdsAvailable() const;
  // The seconds that must pass after an interstitial, and after a rewarded advert.
  int64_t GetAdsShowInterval() const;
  int64_t GetAdsRewardedShowInterval() const;

  void LoadAds() { _agent.LoadAdsNative(); }
  void ShowAds(std::string placement);
  Task<> UpdateAtFixedInterval() override;

  // The last advert of either format, or the end of the first loading, on the device's clock.
  DateTime LastShowAd = ZeroDateTime;

 private:
  void OnLoadingFinished(bool status);
  void OnAdsDisplayed(const Platform::AdInfo& advert);

  std::string _placement;
  DateTime _lastUpdateTime;
  TimeSpan _updateInterval;
  Subscription _loadingSubscription;
  AdsAgent _agent{Platform::AdFormat::Interstitial};
};

}  // namespace Game::Scripts::Manager
