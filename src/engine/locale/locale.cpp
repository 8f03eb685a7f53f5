/*
 * Looks up translated texts in the language now chosen. A catalog reads the language list when it
 * is built and a string table when that is first asked for, and keeps both. The chosen language is
 * held as an index, and the same index picks a text out of a key's list, so the order of the rows
 * in languages.csv binds the two together.
 */
#include "engine/locale/locale.h"

#include <SDL.h>

#include <algorithm>

#include "engine/assets/csv_file.h"
#include "engine/core/content.h"
#include "engine/core/singleton.h"
#include "engine/core/words.h"
#include "engine/locale/string_table.h"

namespace Hearth::Engine {
namespace {

struct StringCatalog {
  static constexpr bool OutlivesReset = true;

  StringCatalog() {
    const CsvFile file(Content::Root() / "languages.csv");
    for (const auto& row : file.Rows()) {
      Codes.push_back(file.Text(row, "code"));
      Names.push_back(file.Text(row, "name"));
    }
  }

  // Entries are never removed and a map's nodes do not move, so references handed out stay good as
  // further tables are read.
  const StringTable& Table(std::string_view name) {
    if (const auto found = Tables.find(name); found != Tables.end()) return found->second;
    return Tables.emplace(name, ReadStringTable(Content::Root() / "strings" / name, Codes)).first->second;
  }

  std::vector<std::string> Codes;
  std::vector<std::string> Names;
  std::map<std::string, StringTable, std::less<>> Tables;
  // Text returns a reference, so a failed lookup needs a string that lives as long as the catalog.
  const std::string Missing;
};

}  // namespace

const std::vector<std::string>& Locale::Languages() { return Singleton::Of<StringCatalog>().Codes; }

const std::vector<std::string>& Locale::LanguageNames() { return Singleton::Of<StringCatalog>().Names; }

const std::string& Locale::Language() { return Languages().at(Singleton::Of<Locale>()._language); }

bool Locale::SetLanguage(std::string_view code) {
  // For an unknown code the search ends one past the last language, so the index equals the size.
  const size_t index = std::ranges::find(Languages(), code) - Languages().begin();
  if (index == Languages().size()) return false;
  // exchange returns the former index, so listeners hear only of a real change, and by then
  // Language() gives the new code.
  if (std::exchange(Singleton::Of<Locale>()._language, index) != index) Changed().Invoke();
  return true;
}

Listeners<>& Locale::Changed() { return Singleton::Of<Locale>()._changed; }

std::string Locale::DeviceLanguage() {
  if (const std::string& set = Singleton::Of<Locale>()._deviceLanguage; !set.empty()) return set;
  // SDL leaves the list for the caller to free, so the code is copied into the result before the
  // pointer goes.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
  return preferred && preferred->language ? preferred->language : Languages().at(0);
}

void Locale::SetDeviceLanguage(std::string code) { Singleton::Of<Locale>()._deviceLanguage = std::move(code); }

const std::string& Locale::Text(std::string_view table, std::string_view key) {
  auto& catalog = Singleton::Of<StringCatalog>();
  const StringTable& texts = catalog.Table(table);
  const auto found = texts.find(key);
  return found == texts.end() ? catalog.Missing : found->second[Singleton::Of<Locale>()._language];
}

std::vector<std::string> Locale::Texts(std::string_view table, std::string_view keyPrefix) {
  std::vector<std::string> texts;
  const size_t language = Singleton::Of<Locale>()._language;
  for (const auto& [key, byLanguage] : Singleton::Of<StringCatalog>().Table(table)) {
    // A text not yet translated is left out, so there may be fewer texts than matching keys.
    if (key.starts_with(keyPrefix) && !byLanguage[language].empty()) texts.push_back(byLanguage[language]);
  }
  return texts;
}

// Consumes the pattern from the left, so braces inside an argument are not expanded again. With
// the one argument Ann, "Hi {0}{1}" gives "Hi Ann{1}", since index 1 is out of range.
std::string Locale::Format(std::string_view pattern, const std::vector<std::string>& arguments) {
  std::string result;
  for (size_t open = pattern.find('{'); open != pattern.npos; open = pattern.find('{')) {
    result += pattern.substr(0, open);
    pattern.remove_prefix(open + 1);
    const size_t close = pattern.find('}');
    const auto index = close == pattern.npos ? std::nullopt : ParseNumber<size_t>(pattern.substr(0, close));
    if (index && *index < arguments.size()) {
      result += arguments[*index];
      pattern.remove_prefix(close + 1);
    } else {
      // Only the brace is copied and the search resumes just after it, so in "{{0}" the inner {0}
      // is still replaced.
      result += '{';
    }
  }
  return result += pattern;
}

}  // namespace Hearth::Engine
