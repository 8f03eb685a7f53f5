// The places where the game reads what it cannot trust. Each may refuse its input or log an error, and none may crash.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Hearth::Testing {

struct FuzzTarget {
  // Sound inputs, to be mutated.
  std::vector<std::string> (*Samples)();
  // Returns whether the game accepted the input.
  bool (*Feed)(const std::string& input);
  // Where the game must accept every input, the fuzzer takes a refusal for a finding.
  bool IsAlwaysAccepted = false;
};

// "saves", "islands", "replies", "mails", "schedules", "boards", "requests", "batches", "settings", "placements",
// "payments", "accounts" and "framing".
const std::map<std::string, FuzzTarget>& FuzzTargets();

}  // namespace Hearth::Testing
