// One line of a scenario, read word by word. Double quotes group words, and # begins a comment.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content_names.h"

namespace Hearth::Scenario {

// A line that is malformed or does not hold.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Each read throws Failure when the line has no such thing next.
class Words {
 public:
  explicit Words(std::string_view line);

  bool AtEnd() const { return _next == _words.size(); }
  // Takes the next word if it is this one.
  bool Accept(std::string_view word);
  // `what` names the word in the message when it is missing.
  std::string Next(std::string_view what);
  // The value that the next word stands for.
  template <class Value>
  Value OneOf(std::initializer_list<std::pair<std::string_view, Value>> choices) {
    std::string names;
    for (const auto& [name, value] : choices) {
      if (Accept(name)) return value;
      names += (names.empty() ? "" : ", ") + std::string(name);
    }
    throw Failure("expected one of " + names);
  }
  int64_t Integer();
  // An id, a cell's coordinate or a count, which must fit an int.
  int Int();
  // An id, or the name of that kind of thing.
  int Id(Named kind);
  // An id, or the name of a thing of any kind.
  int Id();
  float Number();
  // "2.5s", "200ms", "10m", "3h" or "2d".
  double Seconds();
  std::vector<std::string> Rest();
  void ExpectEnd() const;

 private:
  std::vector<std::string> _words;
  size_t _next = 0;
};

}  // namespace Hearth::Scenario
