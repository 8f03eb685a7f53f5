// The switches of this run, and the ids and keys of the outside services as the install's settings give them.
#pragma once

#include <string>

#include "foundation/prelude.h"
#include "platform/service_settings.h"

namespace Com::Orvan::Vode {

class GameConfig {
 public:
  // A device saves to the cloud only.
  void SetupApplication() {
    allowSaveLoadDevice = false;
    allowSaveLoadFirestore = true;
    allowDataFromCheckPoint = false;
  }

  static const std::string& APPLE_ID() { return Sdk().StoreAppId; }
  static const std::string& APPS_FLYER_DEV_KEY() { return Sdk().AttributionKey; }
  static const std::string& APP_LOVIN_KEY() { return Sdk().MediationKey; }
  static const std::string& GOOGLE_WEB_CLIENT_ID() { return Sdk().WebClientId; }
  static const std::string& GetAppLovinRewardedAdsId() { return Sdk().RewardedUnit; }
  static const std::string& GetAppLovinInterAdsId() { return Sdk().InterstitialUnit; }
  static const std::string& GetIronSourceAppKey() { return Sdk().SecondNetworkKey; }

  // Started with --dev: the cheat button, the auto-play toggle and the console log are on.
  bool isDevelopment = false;
  bool isBenchMark = false;
  bool allowSaveLoadDevice = false;
  bool allowSaveLoadFirestore = true;
  bool allowDataFromCheckPoint = false;
  std::string eventDocumentName = "event";
  int frameRate = 60;

 private:
  static const Platform::SdkSettings& Sdk() { return Singleton::Of<Platform::ServiceSettings>().Sdk; }
};

}  // namespace Com::Orvan::Vode
