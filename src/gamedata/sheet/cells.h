// How the text of a cell that is not blank becomes a value. Each fails at `place` on text of another form.
#pragma once

#include <string_view>

#include "gamedata/sheet/grid.h"
#include "gamedata/tables/table.h"

namespace Com::Orvan::Vode::Csv {

struct SegmentTag;

void ParseCell(std::string_view text, int& value, const Place& place);
void ParseCell(std::string_view text, int64_t& value, const Place& place);
void ParseCell(std::string_view text, float& value, const Place& place);
void ParseCell(std::string_view text, double& value, const Place& place);
void ParseCell(std::string_view text, bool& value, const Place& place);
void ParseCell(std::string_view text, std::string& value, const Place& place);
void ParseCell(std::string_view text, Resource& value, const Place& place);
void ParseCell(std::string_view text, LevelRequirement& value, const Place& place);
void ParseCell(std::string_view text, QuestRequirement& value, const Place& place);
void ParseCell(std::string_view text, CharacterRequirement& value, const Place& place);
void ParseCell(std::string_view text, SegmentTag& value, const Place& place);

// The parts between separators, without the spaces around them.
std::vector<std::string_view> SplitCell(std::string_view text, char separator);

// Appends to the list.
template <class T>
void ParseCell(std::string_view text, std::vector<T>& list, const Place& place) {
  for (const std::string_view element : SplitCell(text, '&')) {
    if (element.empty()) place.Fail("the list has an empty element");
    ParseCell(element, list.emplace_back(), place);
  }
}

}  // namespace Com::Orvan::Vode::Csv
