/*
 * Starts the advert SDK and finishes the setup when the SDK reports that it is ready. Init only
 * begins the work; the Initialized event then sets the player's id, requests the first rewarded
 * advert and announces the success.
 */
#include "shop/domain/adverts/ads_manager.h"

#include "foundation/signals.h"
#include "kernel/domain/game_config.h"
#include "services/domain/analytics/consent_flow.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "startup/domain/nimbrel_auth.h"

namespace Game::Scripts::Manager {

AdsManager::AdsManager() {
  Singleton::Of<Platform::Adverts>().Initialized.Add([this] { OnSdkInitialized(); });
}

void AdsManager::Init() {
  Log::Warning("[ADS] Init");
  // Runs before Initialize, so that what it sets up is in place when the SDK starts.
  AdsPolicyManager::Setup();
  auto& adverts = Singleton::Of<Platform::Adverts>();
  adverts.SetVerboseLogging(false);
  adverts.Initialize(GameConfig::APP_LOVIN_KEY(),
                     {GameConfig::GetAppLovinInterAdsId(), GameConfig::GetAppLovinRewardedAdsId()});
}

void AdsManager::SetPlayerId() {
  const std::string playerId = Singleton::Of<NimbrelAuth>().GetPlayerId();
  // An empty id means there is no player to name, so the SDK's user id is left untouched.
  if (!playerId.empty()) Singleton::Of<Platform::Adverts>().SetUserId(playerId);
}

void AdsManager::OnSdkInitialized() {
  SetPlayerId();
  Singleton::Of<AdsRewardedManager>().LoadAds();
  VodeMessenger::Publish(Signals::AdsInitSuccess, true);
}

}  // namespace Game::Scripts::Manager
