// Ids for documents: random ones for those that have no natural key, and ones named by the key of those that do.
#pragma once

#include <string>
#include <string_view>

namespace Orvan::Core::Toolkit {

// A version 4 UUID: 36 characters, in lower case and with hyphens. It is drawn from the system's entropy, so a seeded
// run, which repeats the game's draws after a restart, never draws one that a stored record already has.
std::string NewUuid();

// An id in the same shape, named by `name`: the same name always gives the same id, and another name another. For a
// record that is made once for what it names, so that it is written again in its own place and in no other's.
std::string NamedUuid(std::string_view name);

// Takes the two draws of the game's chance that an id of either kind was once drawn from, and lets them go, so that a
// seeded run's other draws, which scenarios and tests are written against, fall as they did. NewUuid takes them itself.
void PassOverIdDraws();

}  // namespace Orvan::Core::Toolkit
