// Adverts without an advert network: a placeholder plays in their place, and each has a made-up revenue.
#pragma once

#include <map>
#include <set>

#include "platform/adverts.h"

namespace Hearth::Platform {

class LocalServices;

// Each advert call returns at once: Load and Show start a coroutine and let it go, so a caller
// learns how it went from elsewhere, not from the call.
class LocalAdverts final : public Adverts {
 public:
  explicit LocalAdverts(LocalServices& services) : _services(services) {}

  void SetVerboseLogging(bool isOn) override { Record("verbose_logging", isOn); }
  void SetHasUserConsent(bool hasConsent) override { Record("has_user_consent", hasConsent); }
  void SetDoNotSell(bool doNotSell) override { Record("do_not_sell", doNotSell); }
  void SetUserId(const std::string& userId) override;

  void Initialize(const std::string& sdkKey, const std::vector<std::string>& unitIds) override;
  std::string CountryCode() const override;

  bool IsReady(AdFormat format, const std::string& unitId) const override;
  void Load(AdFormat format, const std::string& unitId) override { Fetch(format, unitId).Forget(); }
  void Show(AdFormat format, const std::string& unitId, const std::string& placement) override {
    Play(format, unitId, placement).Forget();
  }
  Engine::Task<> ShowConsentDialog() override;
  void ShowMediationDebugger() override { Record("mediation_debugger", true); }

 private:
  void Record(const std::string& flag, bool value);
  Engine::Task<> AnnounceInitialized();
  // Fetch and Play take their strings by value because the coroutine may still be running after
  // Load or Show has returned. A reference kept in its frame could then outlive the caller's
  // string.
  Engine::Task<> Fetch(AdFormat format, std::string unitId);
  Engine::Task<> Play(AdFormat format, std::string unitId, std::string placement);

  LocalServices& _services;
  bool _isStarted = false;
  std::set<AdFormat> _loading;
  // Keyed by format alone, as is the set above, so two units of the same format share one entry.
  std::map<AdFormat, AdInfo> _loaded;
};

}  // namespace Hearth::Platform
