// The names that a script may write in place of an id. A name is the English name that content/strings gives the
// thing, in lower case, with a dash between words and no other punctuation: `berry-compote`, `weavers-hut`,
// `a-place-to-stand`. A building's name is that of its first level; `-site` names its foundation, `-2` and up its
// higher levels, and `-broken` a level that must be repaired.
#pragma once

#include <string>
#include <string_view>

namespace Hearth::Scenario {

enum class Named { Item, Building, Obstacle, Quest };

// "item", "building" and so on.
std::string_view KindName(Named kind);
// In the written form of a name: "Weaver's hut" gives "weavers-hut".
std::string Simplify(std::string_view text);
// The id that the name stands for. Throws Failure, naming the candidates, when no such thing has that name or
// several do.
int FindNamed(Named kind, std::string_view name);
// The same, for a thing of any of those kinds.
int FindNamed(std::string_view name);

}  // namespace Hearth::Scenario
