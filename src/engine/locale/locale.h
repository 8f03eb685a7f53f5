// The chosen language and the string tables of content/strings/.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/listeners.h"

namespace Hearth::Engine {

class Locale {
 public:
  // The codes of content/languages.csv, which head the tables' columns. The first is the default.
  static const std::vector<std::string>& Languages();
  // In the same order, such as "Thai (th)".
  static const std::vector<std::string>& LanguageNames();
  static const std::string& Language();
  // Returns false, changing nothing, for an unknown code.
  static bool SetLanguage(std::string_view code);
  static Listeners<>& Changed();
  // A two-letter code: the system's preference, unless a test or a scenario has set another.
  static std::string DeviceLanguage();
  static void SetDeviceLanguage(std::string code);

  // Empty when the table or the key is missing, which callers' fallbacks depend on.
  static const std::string& Text(std::string_view table, std::string_view key);
  // In the chosen language, the non-empty texts of the table whose keys begin with `keyPrefix`, in the order of the
  // keys.
  static std::vector<std::string> Texts(std::string_view table, std::string_view keyPrefix = {});
  // Puts the arguments in place of {0}, {1} and so on. Any other brace stays as it is.
  static std::string Format(std::string_view pattern, const std::vector<std::string>& arguments);

 private:
  std::string _deviceLanguage;
  size_t _language = 0;
  Listeners<> _changed;
};

}  // namespace Hearth::Engine
