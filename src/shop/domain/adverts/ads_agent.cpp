/*
 * Keeps one advert format loaded by answering the service's events: a failed showing or a closed
 * advert loads the next at once, a failed load after a pause.
 */
#include "shop/domain/adverts/ads_agent.h"

#include "kernel/domain/game_config.h"

namespace Game::Scripts::Manager {

constexpr double LoadRetrySeconds = 5;

AdsAgent::AdsAgent(Platform::AdFormat format) : _format(format) {
  // A retry that fails raises this event again, so the attempts go on every few seconds until one
  // succeeds.
  Events().LoadFailed.Add([this](const std::string&) { RetryLoad().Forget(); });
  Events().DisplayFailed.Add([this](const std::string&) { LoadAdsNative(); });
  Events().Hidden.Add([this](const Platform::AdInfo&) { LoadAdsNative(); });
}

bool AdsAgent::IsAdsReadyNative() const { return Singleton::Of<Platform::Adverts>().IsReady(_format, UnitId()); }

void AdsAgent::LoadAdsNative() {
  if (!IsAdsReadyNative()) Singleton::Of<Platform::Adverts>().Load(_format, UnitId());
}

void AdsAgent::ShowAdsNative(const std::string& placement) {
  Singleton::Of<Platform::Adverts>().Show(_format, UnitId(), placement);
}

Platform::AdEvents& AdsAgent::Events() const { return Singleton::Of<Platform::Adverts>().Events(_format); }

const std::string& AdsAgent::UnitId() const {
  // Any format other than Rewarded gets the interstitial unit.
  return _format == Platform::AdFormat::Rewarded ? GameConfig::GetAppLovinRewardedAdsId()
                                                 : GameConfig::GetAppLovinInterAdsId();
}

Task<> AdsAgent::RetryLoad() {
  co_await Delay(LoadRetrySeconds);
  // Readiness is tested again after the wait, so an advert that arrived meanwhile is not requested
  // twice.
  LoadAdsNative();
}

}  // namespace Game::Scripts::Manager
