/*
 * Decides what the app's own version permits by comparing it, part by part, with a version from
 * remote configuration or from a player requirement. CompareWithAppVersion() does the work and
 * throws on unreadable text; its callers choose what such a failure means.
 */
#include "kernel/domain/cloud/version_service.h"

#include <charconv>
#include <stdexcept>

#include "kernel/domain/cloud/nimbrel_remote_config.h"
#include "platform/device.h"

namespace Com::Orvan::Vode {
namespace {

std::vector<std::string_view> SplitVersion(std::string_view version) {
  std::vector<std::string_view> parts;
  // After the last part dot is npos, and npos + 1 wraps to 0, so the final step removes nothing
  // before the loop ends. "1.10.2" gives "1", "10" and "2"; an empty text gives one empty part.
  for (size_t dot = 0; dot != std::string_view::npos; version.remove_prefix(dot + 1)) {
    dot = version.find('.');
    parts.push_back(version.substr(0, dot));
  }
  return parts;
}

int ParsePart(std::string_view part) {
  int number = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
  // Parsing stops at the first character that is not a digit, so without the end check "3b" would
  // pass as 3.
  if (error != std::errc() || end != part.data() + part.size()) {
    throw std::invalid_argument(fmt::format("\"{}\" in a version is not a number", part));
  }
  return number;
}

int CompareWithRemote(const std::string& key) {
  return VersionService::CompareWithAppVersion(Singleton::Of<NimbrelRemoteConfig>().GetValueAsString(key));
}

}  // namespace

int VersionService::CompareWithAppVersion(std::string_view version) {
  const auto own = SplitVersion(Singleton::Of<Platform::Device>().Info().AppVersion);
  const auto other = SplitVersion(version);
  for (size_t i = 0; i < std::min(own.size(), other.size()); ++i) {
    const auto order = ParsePart(own[i]) <=> ParsePart(other[i]);
    // The first difference decides, by number and not by text: an app at 1.10 is above 1.9. Later
    // parts are then not parsed.
    if (order != 0) return order > 0 ? 1 : -1;
  }
  return 1;
}

// A requirement that is not a version is met by none, rather than failing the rule that asks.
bool PlayerRequirementUtils::IsVersionHigher(const std::string& version) {
  try {
    // Emptiness is tested first, since an empty version would split into one empty part and throw.
    return version.empty() || VersionService::CompareWithAppVersion(version) >= 0;
  } catch (const std::invalid_argument& failure) {
    Log::Error("A required version is unreadable: {}", failure.what());
    return false;
  }
}

bool VersionService::IsHigherThanVersion(const std::string& key) {
  try {
    return CompareWithRemote(key) >= 0;
  } catch (const std::exception&) {
    return true;
  }
}

bool VersionService::IsNeedShowUpdatePopup() {
  // A failed comparison counts as up to date, so the popup stays away when the newest version
  // cannot be read.
  return !IsHigherThanVersion(FirebaseRemoteConfigKey::GAME_NEWEST_VERSION);
}

bool VersionService::IsCanUpdateLater() { return IsHigherThanVersion(FirebaseRemoteConfigKey::GAME_LOWEST_VERSION); }

bool VersionService::IsCanShowAllIap() {
  // This asks CompareWithRemote() directly, so a failed read or parse reaches the caller as an
  // exception.
  return CompareWithRemote(FirebaseRemoteConfigKey::SHOW_ALL_IAP_LOWEST_VERSION) > 0;
}

}  // namespace Com::Orvan::Vode
