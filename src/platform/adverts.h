// The advert mediation service: loading and showing rewarded and interstitial adverts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/task/task.h"

namespace Hearth::Platform {

enum class AdFormat { Rewarded, Interstitial };

enum class AdLoadState { NotAttempted, Loaded, Failed };

struct AdNetworkResponse {
  std::string NetworkName;
  AdLoadState State = AdLoadState::NotAttempted;
};

struct AdInfo {
  std::string UnitId;
  std::string FormatName;
  std::string NetworkName;
  std::string Placement;
  std::string WaterfallTestName;
  double Revenue = 0;  // US dollars for this one view.
  std::vector<AdNetworkResponse> NetworkResponses;
};

// A rewarded advert watched to its end raises Displayed, RevenuePaid, ReceivedReward and Hidden, in that order.
struct AdEvents {
  Engine::Listeners<const AdInfo&> Loaded;
  Engine::Listeners<const std::string&> LoadFailed;
  Engine::Listeners<const AdInfo&> Displayed;
  Engine::Listeners<const std::string&> DisplayFailed;
  Engine::Listeners<const AdInfo&> Clicked;
  Engine::Listeners<const AdInfo&> RevenuePaid;
  Engine::Listeners<const AdInfo&> ReceivedReward;
  Engine::Listeners<const AdInfo&> Hidden;
};

class Adverts {
 public:
  virtual ~Adverts() = default;

  virtual void SetVerboseLogging(bool isOn) = 0;
  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void SetUserId(const std::string& userId) = 0;

  // Raises Initialized once, however often it is called.
  virtual void Initialize(const std::string& sdkKey, const std::vector<std::string>& unitIds) = 0;
  virtual std::string CountryCode() const = 0;

  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

  // The mediation service's consent dialog; fails with a ServiceError.
  virtual Engine::Task<> ShowConsentDialog() = 0;

  // The service's own test suite, for developers.
  virtual void ShowMediationDebugger() = 0;

  AdEvents& Events(AdFormat format) { return format == AdFormat::Rewarded ? _rewarded : _interstitial; }

  Engine::Listeners<> Initialized;

 private:
  AdEvents _rewarded;
  AdEvents _interstitial;
};

// The view that stands in for an advert and blocks input while it runs.
class AdvertPlaceholder {
 public:
  virtual ~AdvertPlaceholder() = default;

  // True when it ran to its end, false when the player skipped it.
  virtual Engine::Task<bool> Play(AdFormat format) = 0;
};

}  // namespace Hearth::Platform
