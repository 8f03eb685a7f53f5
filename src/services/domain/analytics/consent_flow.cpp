/*
 * Keeps the record of the consent dialog, applies the advert settings and starts the social kit.
 * LoadAndShowCmpFlow sets the policy first, which sets off the kit's start without waiting for it,
 * then awaits the dialog and hands on the result. AppsFlyerManager::Init reads and writes the same
 * record.
 */
#include "services/domain/analytics/consent_flow.h"

#include "platform/adverts.h"
#include "platform/device.h"
#include "platform/outreach.h"
#include "platform/service_error.h"

namespace Com::Orvan::Vode {

using namespace Platform;

// The default matters: Shown is 0, so a missing record has to be read as NotShown explicitly.
bool ConsentFlow::HasShowCmpSuccess() { return Singleton::Of<Preferences>().GetInt(SHOW_CMP, NotShown) == Shown; }

void ConsentFlow::SetShowCmpResult(int result) {
  auto& preferences = Singleton::Of<Preferences>();
  preferences.SetInt(SHOW_CMP, result);
  preferences.Flush();
}

Task<> ConsentFlow::LoadAndShowCmpFlow(std::function<void(int)> cmpResult) {
  SetUpPolicy();
  Log::Warning("LoadAndShowCmpFlow: {}", HasShowCmpSuccess() ? "True" : "False");
  // Recorded before the dialog opens; a ServiceError from it turns the record back to NotShown
  // below.
  SetShowCmpResult(Shown);
  Log::Warning("Show Cmp For Existing User");

  int result = Shown;
  std::string error;
  try {
    co_await Singleton::Of<Adverts>().ShowConsentDialog();
  } catch (const ServiceError& failure) {
    result = NotShown;
    error = failure.what();
    SetShowCmpResult(NotShown);
  }
  Log::Warning("CMP Result Error: {}", error);
  if (cmpResult) cmpResult(result);
}

void ConsentFlow::SetUpPolicy() { AdsPolicyManager::Setup(); }

void AdsPolicyManager::SetupPolicy() {
  auto& adverts = Singleton::Of<Adverts>();
  adverts.SetHasUserConsent(true);
  adverts.SetDoNotSell(false);
  SetDataProcessingOptions({"LDU"});
  SetAdvertiserTrackingEnabled(false);
}

void AdsPolicyManager::SetDataProcessingOptions(const std::vector<std::string>& options) {
  Singleton::Of<SocialKit>().SetDataProcessingOptions(options, 0, 0);
}

void AdsPolicyManager::SetAdvertiserTrackingEnabled(bool) { FacebookManager::Init().Forget(); }

Task<> FacebookManager::Init() {
  auto& kit = Singleton::Of<SocialKit>();
  if (!kit.IsInitialized()) co_await kit.Initialize();
  InitCallback();
}

void FacebookManager::InitCallback() {
  // Asked again after the await, because Initialize can return without the kit having started.
  if (Singleton::Of<SocialKit>().IsInitialized()) return ActiveApp();
  Log::Error("Failed to Initialize the Facebook SDK");
}

void FacebookManager::ActiveApp() {
  Log::Info(">> FB Initialized");
  auto& kit = Singleton::Of<SocialKit>();
  kit.ActivateApp();
  kit.InitializeAdNetwork();
}

}  // namespace Com::Orvan::Vode
