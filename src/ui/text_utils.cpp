/*
 * Builds display strings: the amount functions mostly pick a colour by comparing two numbers and
 * wrap it with Colored, while the others fetch localized or platform texts.
 */
#include "ui/text_utils.h"

#include <algorithm>

#include "kernel/domain/state/player.h"
#include "platform/device.h"
#include "ui/assets/localization_utils.h"

namespace Game::Scripts::TextUtils {
namespace {

// At each end of a masked id.
constexpr size_t ShownIdCharacters = 4;

template <class Text>
std::string Colored(const char* color, const Text& text) {
  return fmt::format("<color={}>{}</color>", color, text);
}

}  // namespace

std::string GetTextLimitCap(int64_t current, int64_t max, float ratio) {
  // A cap of 0 would divide by zero, so there anything above 0 is red. Otherwise 90 of 100 with a
  // ratio of 0.8 gives 0.9 and is red, while 70 is white.
  const bool isNearCap = max == 0 ? current > 0 : static_cast<float>(current) / static_cast<float>(max) >= ratio;
  return fmt::format("{}/{}", Colored(isNearCap ? HEX_RED : HEX_WHITE, current), max);
}

std::string GetTextQuantityOverRequire(int64_t current, int64_t require) {
  return fmt::format("{}/{}", Colored(current < require ? HEX_RED : HEX_GREEN, current), require);
}

std::string GetTextRequire(int64_t current, int64_t require) {
  return require == 0 ? LocalizationUtils::GetCommon("Free")
                      : Colored(current < require ? HEX_RED : HEX_WHITE, require);
}

std::string GetTextProgress(int64_t current, int64_t require) {
  return Colored(current < require ? HEX_WHITE : HEX_GREEN, fmt::format("{}/{}", current, require));
}

// The colour ends before the amount, so only the opening strike tag lies inside it.
std::string GetOriginCostText(int64_t cost) { return fmt::format("{}{}</s>", Colored(HEX_RED, "<s>"), cost); }

std::string GetPlayerIdForDisplay() {
  const std::string& id = Player::Id();
  // Keeps both substr calls in range for an id under four characters. ABCDEFGHIJ shows as
  // ABCDxxxxGHIJ.
  const size_t shown = std::min(ShownIdCharacters, id.size());
  return LocalizationUtils::GetCommon("ID_x", id.substr(0, shown) + "xxxx" + id.substr(id.size() - shown));
}

std::string GetPlayerNameForDisplay(const std::string& playerName) {
  return playerName.empty() ? LocalizationUtils::GetCommon("Default_player_name") : playerName;
}

std::string GetApplicationVersionForDisplay() { return Singleton::Of<Platform::Device>().Info().AppVersion; }

}  // namespace Game::Scripts::TextUtils
