/*
 * Splits a line into words once, at construction, then hands them out left to right through the
 * cursor _next, which only moves forward. The typed reads take their word through Next before
 * converting it, so a failed conversion has still consumed it. ExpectEnd rejects whatever the
 * reads left over.
 */
#include "words.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/words.h"

namespace Hearth::Scenario {
namespace {

constexpr std::string_view Blanks = " \t\r";

template <class Number>
Number Parse(const std::string& word) {
  const auto number = Engine::ParseNumber<Number>(word);
  if (!number) throw Failure(fmt::format("\"{}\" is not a number", word));
  return *number;
}

}  // namespace

Words::Words(std::string_view line) {
  // A # counts only where a word would start, so a#b stays one word.
  for (size_t at = line.find_first_not_of(Blanks); at != line.npos && line[at] != '#';) {
    const bool isQuoted = line[at] == '"';
    // The ++at steps past the opening quote, so "" gives an empty word.
    const size_t end = isQuoted ? line.find('"', ++at) : line.find_first_of(Blanks, at);
    if (isQuoted && end == line.npos) throw Failure("unclosed quote");
    _words.emplace_back(line.substr(at, end - at));
    at = end == line.npos ? end : line.find_first_not_of(Blanks, end + 1);
  }
}

bool Words::Accept(std::string_view word) {
  if (AtEnd() || _words[_next] != word) return false;
  ++_next;
  return true;
}

std::string Words::Next(std::string_view what) {
  if (AtEnd()) throw Failure(fmt::format("{} is missing", what));
  return _words[_next++];
}

int64_t Words::Integer() { return Parse<int64_t>(Next("a number")); }

int Words::Int() {
  // Reading 64 bits first lets 3000000000 be reported as out of range.
  const int64_t number = Integer();
  if (!std::in_range<int>(number)) throw Failure(fmt::format("{} is out of range", number));
  return static_cast<int>(number);
}

int Words::Id(Named kind) {
  // Peeks without consuming, so a numeric word is always taken as an id, even when quoted.
  if (!AtEnd() && Engine::ParseNumber<int64_t>(_words[_next])) return Int();
  return FindNamed(kind, Next(fmt::format("the {}", KindName(kind))));
}

int Words::Id() {
  if (!AtEnd() && Engine::ParseNumber<int64_t>(_words[_next])) return Int();
  return FindNamed(Next("an id or a name"));
}

float Words::Number() { return Parse<float>(Next("a number")); }

double Words::Seconds() {
  static constexpr std::pair<std::string_view, double> Units[] = {
      {"ms", 1e-3}, {"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};
  constexpr double Longest = 1e9;
  const std::string word = Next("a duration");
  for (const auto& [unit, seconds] : Units) {
    if (!word.ends_with(unit)) continue;
    // The -1 marks an unreadable count, which the next check rejects.
    const double count = Engine::ParseNumber<double>(word.substr(0, word.size() - unit.size())).value_or(-1);
    // 11574d gives 999993600 and passes; 11575d gives 1000080000 and throws.
    if (count >= 0 && count * seconds <= Longest) return count * seconds;
  }
  throw Failure(fmt::format("\"{}\" is not a duration such as 2.5s or 3h", word));
}

// Moves the cursor to the end, so ExpectEnd passes afterwards.
std::vector<std::string> Words::Rest() { return {_words.begin() + std::exchange(_next, _words.size()), _words.end()}; }

void Words::ExpectEnd() const {
  if (!AtEnd()) throw Failure(fmt::format("unexpected \"{}\"", _words[_next]));
}

}  // namespace Hearth::Scenario
