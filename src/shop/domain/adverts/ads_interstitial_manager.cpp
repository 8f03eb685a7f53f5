/*
 * Decides when an interstitial may appear and asks its agent to load and show it. After
 * construction, a periodic update asks the agent for a new load once the pacing interval is over,
 * and the agent's Displayed event comes back here to restart the wait and publish the view.
 * LastShowAd is shared state: the rewarded manager also writes it when a reward is earned, so
 * either format pushes the next interstitial back.
 */
#include "shop/domain/adverts/ads_interstitial_manager.h"

#include "kernel/base/time/device_pacing.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/cloud/nimbrel_remote_config.h"
#include "kernel/domain/state/player_requirements.h"
#include "quests/domain/tutorial_service.h"
#include "services/domain/analytics/advert_signals.h"
#include "services/domain/segments/segment_service.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"

namespace Game::Scripts::Manager {

namespace {

constexpr int FirstInterstitialLevel = 10;

// The waits between adverts are measured on the device's clock, which the correction to the server's time does not
// move.
bool HasPassed(int64_t seconds, DateTime since) {
  return HasDeviceIntervalPassed(since, std::chrono::seconds(seconds));
}

}  // namespace

// The reload is paced by the device's clock too.
AdsInterstitialManager::AdsInterstitialManager()
    : _lastUpdateTime(WallClock::Now()), _updateInterval(TimeExtension::GetRandomMediumInterval()) {
  _agent.Events().Displayed.Add([this](const Platform::AdInfo& advert) { OnAdsDisplayed(advert); });
  // Kept in a member so that OnLoadingFinished can dispose of it after the first true status.
  _loadingSubscription =
      VodeMessenger::Subscribe(Signals::LoadingStatusFirstTime, [this](bool status) { OnLoadingFinished(status); });
  TimeUpdateService::Register(*this);
}

// Covers the player's side only: tutorial, level, segment and both waits. Whether an advert is
// loaded is a separate test in ShowAds. A paid rewarded advert restarts both waits, so the longer
// one decides: with intervals of 60 and 120 seconds, an interstitial stays barred for 120 seconds
// after a reward, but for 60 after another interstitial.
bool AdsInterstitialManager::IsAdsAvailable() const {
  using namespace Tracking;
  return Vode::Tutorial::TutorialStatus::Current().IsCompleted() &&
         PlayerRequirementUtils::IsLevelEnough(FirstInterstitialLevel) &&
         Singleton::Of<SegmentService>().GetSegmentUserTier(SegmentPurpose::SHOW_INTER_ADS) >=
             SegmentTier::NO_PAY_TIER_2 &&
         HasPassed(GetAdsShowInterval(), LastShowAd) &&
         HasPassed(GetAdsRewardedShowInterval(), Singleton::Of<AdsRewardedManager>().LastShowAd);
}

// In seconds, as HasPassed expects, and read from the remote config at each call, so nothing here
// holds on to an older value.
int64_t AdsInterstitialManager::GetAdsShowInterval() const {
  return Singleton::Of<NimbrelRemoteConfig>().GetValueAsLong(FirebaseRemoteConfigKey::INTER_INTERVAL);
}

int64_t AdsInterstitialManager::GetAdsRewardedShowInterval() const {
  return Singleton::Of<NimbrelRemoteConfig>().GetValueAsLong(FirebaseRemoteConfigKey::INTER_REWARDED_INTERVAL);
}

void AdsInterstitialManager::ShowAds(std::string placement) {
  // Stored because OnAdsDisplayed receives only the advert's own data and takes the placement from
  // here.
  _placement = std::move(placement);
  if (IsAdsAvailable() && _agent.IsAdsReadyNative()) _agent.ShowAdsNative(_placement);
}

Task<> AdsInterstitialManager::UpdateAtFixedInterval() {
  if (IsDeviceIntervalOver(_lastUpdateTime, _updateInterval)) LoadAds();
  return {};
}

void AdsInterstitialManager::OnLoadingFinished(bool status) {
  if (!status) return;
  _loadingSubscription.Dispose();
  // Counts the end of loading as if an advert had just been shown, so the player gets a full
  // interval before the first interstitial.
  LastShowAd = WallClock::Now();
}

void AdsInterstitialManager::OnAdsDisplayed(const Platform::AdInfo& advert) {
  LastShowAd = WallClock::Now();
  // The zero stands where the rewarded manager passes the advert's revenue.
  VodeMessenger::Publish(Signals::AdsView, {_placement, AdsFormat::INTERSTITIAL, 0, advert});
}

}  // namespace Game::Scripts::Manager
