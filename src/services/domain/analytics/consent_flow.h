// Privacy at start-up: the record of the consent dialog, the advert privacy settings, and the social kit's start.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace Com::Orvan::Vode {

class ConsentFlow {
 public:
  static constexpr auto SHOW_CMP = "showCmp";
  static constexpr int Shown = 0;
  static constexpr int NotShown = 1;

  static bool HasShowCmpSuccess();
  static void SetShowCmpResult(int result);
  // The callback, if there is one, gets Shown or NotShown.
  static Task<> LoadAndShowCmpFlow(std::function<void(int)> cmpResult = {});
  static void SetUpPolicy();
};

class AdsPolicyManager {
 public:
  static void Setup() { SetupPolicy(); }
  static void SetupPolicy();
  static void SetDataProcessingOptions(const std::vector<std::string>& options);
  // Starts the social kit, whichever way it is set.
  static void SetAdvertiserTrackingEnabled(bool enabled);
};

class FacebookManager {
 public:
  // Starts the kit, or only activates the app if it runs already. After a failure the next call tries again.
  static Task<> Init();

 private:
  static void InitCallback();
  static void ActiveApp();
};

}  // namespace Com::Orvan::Vode
