// The values that operators can change from afar, over built-in defaults. A read fails until the platform is ready.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/prelude.h"
#include "platform/remote_config.h"

namespace Com::Orvan::Vode {

namespace FirebaseRemoteConfigKey {
inline constexpr auto GAME_LOWEST_VERSION = "game_lowest_version";
inline constexpr auto GAME_NEWEST_VERSION = "game_newest_version";
inline constexpr auto GIFT_CODE_ENABLED = "gift_code_enabled";
inline constexpr auto FAKE_RATE_ENABLED = "fake_rate_enabled";
inline constexpr auto SHOW_ALL_IAP_LOWEST_VERSION = "show_all_iap_lowest_version";
inline constexpr auto INTER_AGE = "inter_age";
inline constexpr auto INTER_REWARDED_PER_AGE = "inter_rewarded_per_age";
inline constexpr auto INTER_INTERVAL = "inter_interval";
inline constexpr auto INTER_REWARDED_INTERVAL = "inter_rewarded_interval";
inline constexpr auto ENABLE_SEGMENT = "enable_segment";
}  // namespace FirebaseRemoteConfigKey

namespace FirebaseRemoteConfigConstant {
inline constexpr int CACHE_EXPIRED_TIME = 180;  // Seconds.
inline constexpr auto DEFAULT_VERSION = "0.0.0";
}  // namespace FirebaseRemoteConfigConstant

class NimbrelRemoteConfig {
 public:
  NimbrelRemoteConfig();

  static Platform::ConfigValues GetDefault();
  void SetDefault();

  // Never fails: without an answer the values at hand stay in force.
  Task<> FetchData();

  std::string GetValueAsString(const std::string& key) const { return Client().GetString(key); }
  int64_t GetValueAsLong(const std::string& key) const { return Client().GetLong(key); }
  bool GetValueAsBool(const std::string& key) const { return Client().GetBool(key); }

  Platform::RemoteConfig* Instance = nullptr;

 private:
  Platform::RemoteConfig& Client() const;
};

}  // namespace Com::Orvan::Vode
