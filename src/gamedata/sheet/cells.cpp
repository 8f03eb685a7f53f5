/*
 * Turns the text of one filled cell into a typed value. The numeric and requirement overloads all
 * end in ParseNumber, while a resource is first cut into words by SplitCell and looked up in the
 * two word tables. The list template in the header also cuts with SplitCell and then calls the
 * overload for its element type. Bad text ends in Place::Fail, which throws, so no overload
 * returns a status.
 */
#include "gamedata/sheet/cells.h"

#include <fmt/format.h>

#include <charconv>

#include "gamedata/tables/segment_tables.h"

namespace Com::Orvan::Vode::Csv {

namespace {

struct Word {
  std::string_view Text;
  int Meaning;
};

// The first word of the three-word form, as in "item 31001001 3". Building words parse here
// although ValidateResource then fails them.
constexpr Word ResourceKinds[] = {
    {"money", ResourceType::MONEY},
    {"item", ResourceType::ITEM},
    {"building", ResourceType::BUILDING_IN_MAP},
    {"stored_building", ResourceType::BUILDING_IN_STORAGE},
    {"video", ResourceType::VIDEO},
    {"avatar", ResourceType::AVATAR},
    {"frame", ResourceType::FRAME},
    {"decoration", ResourceType::DECORATION},
};
// Moneys with a two-word form that needs no id: "gem 5" means the same as "money 2 5".
constexpr Word CommonMoneys[] = {
    {"exp", MoneyType::PLAYER_EXP}, {"energy", MoneyType::ENERGY}, {"gem", MoneyType::GEM}};

// Matches the whole word and its case. The pointer leads into one of the constant tables, so it
// stays valid; null means an unknown word.
const Word* FindWord(std::span<const Word> words, std::string_view text) {
  const auto word = std::ranges::find(words, text, &Word::Text);
  return word == words.end() ? nullptr : &*word;
}

// The whole text must be the number: from_chars skips no leading space and takes no plus sign, and
// "12x" stops at the x and fails.
template <class Number>
void ParseNumber(std::string_view text, Number& value, const Place& place) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Tested first, so that "3000000000" for an int is called out of range and not malformed.
  if (error == std::errc::result_out_of_range) place.Fail(fmt::format("\"{}\" is out of range", text));
  // from_chars accepts "inf" and "nan" for floating types, hence the finiteness test.
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    place.Fail(fmt::format("\"{}\" is not a {}", text, std::is_integral_v<Number> ? "whole number" : "number"));
  }
}

std::string_view Trim(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

// The parts are views into `text`, which must outlive them. Empty parts are kept, so the list
// parser can refuse "a&&b".
std::vector<std::string_view> SplitCell(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  // Running on while start equals the size gives a last empty part after a trailing separator:
  // "a&" yields "a" and "". Empty text yields one empty part.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(Trim(text.substr(start, end - start)));
    start = end + 1;
  }
  return parts;
}

void ParseCell(std::string_view text, int& value, const Place& place) { ParseNumber(text, value, place); }
void ParseCell(std::string_view text, int64_t& value, const Place& place) { ParseNumber(text, value, place); }
void ParseCell(std::string_view text, float& value, const Place& place) { ParseNumber(text, value, place); }
void ParseCell(std::string_view text, double& value, const Place& place) { ParseNumber(text, value, place); }
void ParseCell(std::string_view text, std::string& value, const Place& /*place*/) { value = text; }

void ParseCell(std::string_view text, bool& value, const Place& place) {
  // A spreadsheet writes flags back in capitals.
  value = text == "true" || text == "TRUE";
  if (!value && text != "false" && text != "FALSE") place.Fail(fmt::format("\"{}\" is neither true nor false", text));
}

// The number of words chooses the form. "gem 5" becomes money with id 2 and number 5; "gem 1 5"
// fails, because three words must begin with a kind. Ranges and catalogues are not looked at here.
void ParseCell(std::string_view text, Resource& value, const Place& place) {
  std::vector<std::string_view> words = SplitCell(text, ' ');
  // Repeated spaces leave empty words, which would upset the count of words.
  std::erase(words, std::string_view());
  if (const Word* money = words.size() == 2 ? FindWord(CommonMoneys, words[0]) : nullptr) {
    value = Resource::Money(money->Meaning, 0);
  } else if (const Word* kind = words.size() == 3 ? FindWord(ResourceKinds, words[0]) : nullptr) {
    value.resourceType = kind->Meaning;
    ParseNumber(words[1], value.resourceId, place);
  } else {
    place.Fail(fmt::format(R"("{}" is not a resource such as "item 31001001 3" or "gem 5")", text));
  }
  // In both forms the amount is the last word.
  ParseNumber(words.back(), value.resourceNumber, place);
}

void ParseCell(std::string_view text, LevelRequirement& value, const Place& place) {
  ParseNumber(text, value.levelNumber, place);
}
void ParseCell(std::string_view text, QuestRequirement& value, const Place& place) {
  ParseNumber(text, value.questId, place);
}
void ParseCell(std::string_view text, CharacterRequirement& value, const Place& place) {
  ParseNumber(text, value.characterId, place);
}
void ParseCell(std::string_view text, SegmentTag& value, const Place& place) {
  ParseNumber(text, value.segmentTag, place);
}

}  // namespace Com::Orvan::Vode::Csv
