/*
 * Gives access to remote settings through a pointer that stays null until the core reports the
 * platform ready. Reads, defaults and fetches go through Client(), which turns that null into an
 * exception.
 */
#include "kernel/domain/cloud/nimbrel_remote_config.h"

#include "kernel/domain/cloud/nimbrel_core.h"
#include "platform/service_error.h"

namespace Com::Orvan::Vode {

using namespace FirebaseRemoteConfigKey;
using namespace FirebaseRemoteConfigConstant;

NimbrelRemoteConfig::NimbrelRemoteConfig() {
  NimbrelCore::WhenReady([this] {
    // The pointer must be set before SetDefault() runs, because that call reaches the platform
    // through Client().
    Instance = &Singleton::Of<Platform::RemoteConfig>();
    SetDefault();
  });
}

Platform::ConfigValues NimbrelRemoteConfig::GetDefault() {
  return {
      {GAME_LOWEST_VERSION, DEFAULT_VERSION},
      {GAME_NEWEST_VERSION, DEFAULT_VERSION},
      {GIFT_CODE_ENABLED, true},
      {FAKE_RATE_ENABLED, false},
      {SHOW_ALL_IAP_LOWEST_VERSION, DEFAULT_VERSION},
      {INTER_AGE, 3},
      {INTER_REWARDED_PER_AGE, 12},
      {INTER_INTERVAL, 180},
      {INTER_REWARDED_INTERVAL, 180},
      {ENABLE_SEGMENT, true},
  };
}

void NimbrelRemoteConfig::SetDefault() {
  Log::Guard([this] { Client().SetDefaults(GetDefault()); });
}

Task<> NimbrelRemoteConfig::FetchData() {
  try {
    co_await Client().Fetch(CACHE_EXPIRED_TIME);
    // Activation follows the awaited fetch, so a fetch that throws skips it and leaves the values
    // in force untouched.
    Client().Activate();
  } catch (const Platform::ServiceError& failure) {
    Log::Warning("Remote configuration was not fetched: {}", failure.what());
  }
}

Platform::RemoteConfig& NimbrelRemoteConfig::Client() const {
  if (!Instance) throw Platform::ServiceError("Remote configuration is not ready");
  return *Instance;
}

}  // namespace Com::Orvan::Vode
