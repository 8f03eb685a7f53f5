// Compares this build's version with those that remote configuration names.
#pragma once

#include <string>
#include <string_view>

namespace Com::Orvan::Vode {

class VersionService {
 public:
  // -1 when the app is older, otherwise 1; only the parts that both have are compared. A part that is not a number
  // is a std::invalid_argument.
  static int CompareWithAppVersion(std::string_view version);
  // True also when the remote value cannot be had or read.
  static bool IsHigherThanVersion(const std::string& key);

  static bool IsNeedShowUpdatePopup();
  static bool IsCanUpdateLater();
  static bool IsCanShowAllIap();
};

// The player requirements' test of the app's version, which needs the app's version and so lies with the rules.
namespace PlayerRequirementUtils {

// The app is at least that version, or none is asked for. One that is not a version is met by no app.
bool IsVersionHigher(const std::string& version);

}  // namespace PlayerRequirementUtils

}  // namespace Com::Orvan::Vode
