/*
 * Lets a script write a thing's English name where the game wants an id. The first lookup builds a
 * catalog from the string tables and the building table, filed by kind and then by simplified
 * name, and later lookups share it. Names in the catalog and names in a script pass through the
 * same simplification, so they meet in one form. A name may stand for several ids; a lookup then
 * fails and lists them, and an unknown name fails with suggestions.
 */
#include "content_names.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

#include "engine/assets/csv_file.h"
#include "engine/core/content.h"
#include "engine/core/words.h"
#include "engine/locale/locale.h"
#include "engine/locale/string_table.h"
#include "gamedata/building_ids.h"
#include "words.h"

namespace Hearth::Scenario {
namespace {

namespace BuildingUtils = Com::Orvan::Vode::Building::BuildingUtils;
// The number of enumerators in Named, whose values index the catalog and the kind names. A new
// kind needs all three changed together.
constexpr size_t Kinds = 4;
// Beyond so many edits a misspelt name is not offered as a candidate.
constexpr size_t FewestEdits = 2;

using Ids = std::vector<int>;
using Catalog = std::array<std::map<std::string, Ids, std::less<>>, Kinds>;

// Picks the English column once. Its place in the list of languages is also its place in each row
// of texts, because the tables are read with that same list.
class English {
 public:
  English() {
    const auto& codes = Engine::Locale::Languages();
    _column = std::ranges::find(codes, "en") - codes.begin();
    // When there is no "en", find gives the end, whose distance equals the size; the first
    // language then stands in.
    if (_column == codes.size()) _column = 0;
  }

  // By key, the English texts of a table of content/strings.
  std::map<std::string, std::string> Of(std::string_view table) const {
    std::map<std::string, std::string> texts;
    for (const auto& [key, byLanguage] :
         Engine::ReadStringTable(Engine::Content::Root() / "strings" / table, Engine::Locale::Languages())) {
      // A key without English text gets no entry, or it would be filed under an empty name.
      if (!byLanguage[_column].empty()) texts.emplace(key, byLanguage[_column]);
    }
    return texts;
  }

 private:
  size_t _column = 0;
};

// The id at the end of a key such as "item_name_31001003", or the whole key.
std::optional<int> IdOfKey(std::string_view key, std::string_view prefix) {
  // With the default empty prefix every key passes, and the whole key has to be the number.
  if (!key.starts_with(prefix)) return std::nullopt;
  return Engine::ParseNumber<int>(key.substr(prefix.size()));
}

void AddKeyed(Catalog& catalog, Named kind, const std::map<std::string, std::string>& texts,
              std::string_view prefix = {}) {
  for (const auto& [key, text] : texts) {
    // Ids are appended, so two things of one name both stay and the lookup can report the clash.
    if (const auto id = IdOfKey(key, prefix)) catalog[size_t(kind)][Simplify(text)].push_back(*id);
  }
}

// What follows a building's family name for its level and step; nothing when the id has no name of its own.
std::optional<std::string> StageOf(int id) {
  // Level 0 is the foundation: step 1 gives "-site" and step 2 "-site-2". Finished levels 1 and 3
  // give "" and "-3", and a broken level 2 gives "-2-broken". The empty text is a valid stage,
  // unlike nullopt, which leaves the id out of the catalog.
  const int level = BuildingUtils::GetBuildingLevel(id), step = BuildingUtils::GetBuildingConstructingLevel(id);
  if (level == 0) {
    if (step == 0) return std::nullopt;
    return step == 1 ? "-site" : fmt::format("-site-{}", step);
  }
  const std::string number = level == 1 ? "" : fmt::format("-{}", level);
  if (step == 0) return number;
  return BuildingUtils::IsBrokenBuilding(id) ? std::optional(number + "-broken") : std::nullopt;
}

void AddBuildings(Catalog& catalog, const std::map<std::string, std::string>& families) {
  const Engine::CsvFile table(Engine::Content::Root() / "tables" / "BuildingData.csv");
  for (const auto& row : table.Rows()) {
    // The shop's dynamite and baskets have rows too, but their ids do not count levels.
    const auto id = Engine::ParseNumber<int>(table.Text(row, "type"));
    if (!id || *id >= BuildingUtils::BUILDING_PASSABLE_2_END) continue;
    const auto family = families.find(fmt::format("building_name_{}", BuildingUtils::GetBuildingOriginId(*id)));
    const auto stage = StageOf(*id);
    if (family != families.end() && stage) {
      // The stage is joined on after simplifying, being already in written form: "Weaver's hut" at
      // level 2 is filed as "weavers-hut-2".
      catalog[size_t(Named::Building)][Simplify(family->second) + *stage].push_back(*id);
    }
  }
}

const Catalog& TheCatalog() {
  // Built on first use, so the content root and the languages must be in place before the first
  // name is looked up.
  static const Catalog catalog = [] {
    const English english;
    Catalog read;
    AddKeyed(read, Named::Item, english.Of("item"), "item_name_");
    AddKeyed(read, Named::Obstacle, english.Of("obstacle"));
    AddKeyed(read, Named::Quest, english.Of("quest_name"));
    AddKeyed(read, Named::Quest, english.Of("quest_name_event"));
    AddBuildings(read, english.Of("building"));
    return read;
  }();
  return catalog;
}

// Counts the insertions, deletions and replacements between two texts, byte by byte, in a single
// row. Before each round, row[j] is the distance from the part of `from` read so far to the first
// j bytes of `to`. From "at" to "cat" the row goes 0 1 2 3, then 1 1 1 2, then 2 2 2 1, and the
// answer is 1.
size_t Edits(std::string_view from, std::string_view to) {
  std::vector<size_t> row(to.size() + 1);
  for (size_t j = 0; j <= to.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= from.size(); ++i) {
    size_t diagonal = std::exchange(row[0], i);
    for (size_t j = 1; j <= to.size(); ++j) {
      // The old row[j] is saved as the next column's diagonal before it is lost.
      diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (from[i - 1] != to[j - 1])}));
    }
  }
  return row.back();
}

// The names of that kind that the writer may have meant: a close spelling, or one that contains the name.
std::vector<std::string> Near(Named kind, std::string_view name) {
  constexpr size_t MostOffered = 8;
  std::vector<std::string> near;
  for (const auto& [candidate, ids] : TheCatalog()[size_t(kind)]) {
    // Candidates come in the map's alphabetical order, so a crowded match such as "hut" offers the
    // first eight.
    if (near.size() < MostOffered && (candidate.find(name) != candidate.npos || Edits(candidate, name) <= FewestEdits))
      near.push_back(candidate);
  }
  return near;
}

std::string Unknown(Named kind, const std::string& name) {
  std::string message = fmt::format("no {} is named \"{}\"", KindName(kind), name);
  if (const auto near = Near(kind, name); !near.empty()) message += fmt::format("; perhaps {}", fmt::join(near, ", "));
  for (size_t other = 0; other < Kinds; ++other) {
    // Catches a right name used with the wrong kind.
    if (TheCatalog()[other].contains(name))
      message += fmt::format("; \"{}\" is a {}", name, KindName(static_cast<Named>(other)));
  }
  return message;
}

}  // namespace

std::string_view KindName(Named kind) {
  static constexpr std::array<std::string_view, Kinds> Names = {"item", "building", "obstacle", "quest"};
  return Names[size_t(kind)];
}

// "Weaver's Hut!" loses its apostrophe, turns the space and the exclamation mark into dashes, and
// drops the last dash: "weavers-hut". A name already in this form comes out unchanged.
std::string Simplify(std::string_view text) {
  std::string simple;
  for (const char c : text) {
    if (c == '\'') continue;
    // Bytes from 0x80 up belong to UTF-8 letters beyond ASCII and are kept as they are; the cast
    // is needed where char is signed.
    const bool isWord = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
    if (c >= 'A' && c <= 'Z') {
      simple += static_cast<char>(c - 'A' + 'a');
    } else if (isWord) {
      simple += c;
    } else if (!simple.empty() && simple.back() != '-') {
      // A run of punctuation makes one dash, and none at the start.
      simple += '-';
    }
  }
  if (!simple.empty() && simple.back() == '-') simple.pop_back();
  return simple;
}

int FindNamed(Named kind, std::string_view written) {
  const std::string name = Simplify(written);
  const auto& names = TheCatalog()[size_t(kind)];
  const auto found = names.find(name);
  if (found == names.end()) throw Failure(Unknown(kind, name));
  if (found->second.size() > 1) {
    throw Failure(fmt::format("\"{}\" names {} {}s: {}; write the id", name, found->second.size(), KindName(kind),
                              fmt::join(found->second, ", ")));
  }
  return found->second.front();
}

int FindNamed(std::string_view written) {
  const std::string name = Simplify(written);
  std::vector<std::string> meanings, near;
  int id = 0;
  for (size_t kind = 0; kind < Kinds; ++kind) {
    // Gathered from each kind even when the name is found, but used only if no kind has it.
    std::ranges::copy(Near(static_cast<Named>(kind), name), std::back_inserter(near));
    const auto found = TheCatalog()[kind].find(name);
    if (found == TheCatalog()[kind].end()) continue;
    // The id is stored while the meaning is written. It is the last one seen, which is right only
    // because the checks below leave exactly one meaning.
    for (const int one : found->second)
      meanings.push_back(fmt::format("{} {}", KindName(static_cast<Named>(kind)), id = one));
  }
  if (meanings.size() > 1) throw Failure(fmt::format("\"{}\" names {}; write the id", name, fmt::join(meanings, ", ")));
  if (meanings.empty()) {
    throw Failure(fmt::format("nothing is named \"{}\"{}", name,
                              near.empty() ? "" : fmt::format("; perhaps {}", fmt::join(near, ", "))));
  }
  return id;
}

}  // namespace Hearth::Scenario
