// What an operator configures per install: backend hosts, keys, links and the country. Keys are never logged.
#pragma once

#include <string>
#include <vector>

namespace Hearth::Platform {

struct BackendHost {
  std::string Host;
  int Port = 0;
};

// A backend without hosts is answered on this machine.
struct BackendSettings {
  std::vector<BackendHost> Hosts;
  std::string PublicKey;
  std::string SecretKey;
};

struct SdkSettings {
  std::string StoreAppId;
  std::string AttributionKey;
  std::string MediationKey;
  std::string RewardedUnit = "local-rewarded";
  std::string InterstitialUnit = "local-interstitial";
  std::string RewardedUnitIos;
  std::string InterstitialUnitIos;
  std::string SecondNetworkKey;
  std::string SecondNetworkKeyIos;
  std::string WebClientId;
};

struct LinkSettings {
  std::string StorePage = "https://hearth-journal.example/store";
  std::string Community = "https://hearth-journal.example/community";
  std::string Support = "https://hearth-journal.example/support";
  std::string DeleteAccount = "https://hearth-journal.example/delete-account";
};

struct CountrySettings {
  std::string Code = "US";
  std::string Name = "United States";
  std::string ContinentCode = "NA";
  std::string ContinentName = "North America";
  std::string City;
};

struct ServiceSettings {
  BackendSettings Location;
  BackendSettings GiftCode;
  BackendSettings Ranking;
  SdkSettings Sdk;
  LinkSettings Links;
  CountrySettings Country;
};

}  // namespace Hearth::Platform
