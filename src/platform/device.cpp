/*
 * Builds the typed preferences on the text entries: a bool is stored as the int 1 or 0, and an int
 * as decimal text.
 */
#include "platform/device.h"

#include <charconv>

namespace Hearth::Platform {

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  return Find(key).value_or(fallback);
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  const std::string text = GetString(key);
  const char* end = text.data() + text.size();
  int value = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be a number that fits: "12" gives 12, while "12a", an empty text or an
  // overflow gives the fallback.
  return error == std::errc() && stop == end ? value : fallback;
}

bool Preferences::GetBool(const std::string& key, bool fallback) const { return GetInt(key, fallback ? 1 : 0) != 0; }

void Preferences::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

void Preferences::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

}  // namespace Hearth::Platform
