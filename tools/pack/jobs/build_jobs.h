// How many jobs the build that runs the packer lets it take. Ninja hands its -j to nothing that it runs, so the packer
// looks for it in the processes that started it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Hearth::Pack {

// The jobs that a build tool's command line names: ninja's and make's "-j N" and "-jN", make's "--jobs=N" and
// "--jobs N". None where it names none, as a ninja that then runs one job for each core and two more, and none for a
// -j of 0 or without a number, which run any number.
std::optional<std::size_t> JobsOfCommand(const std::vector<std::string>& arguments);
// The same of MAKEFLAGS, as make hands it to what it runs: "-j3 --jobserver-auth=3,4", or " -j3" beside its letters.
std::optional<std::size_t> JobsOfMakeFlags(std::string_view flags);

// CMAKE_BUILD_PARALLEL_LEVEL, then the nearest ninja or make among the processes that started this one: a ninja's -j,
// or a make's MAKEFLAGS and then its -j. MAKEFLAGS counts too where no build tool is found. Where none tells,
// `fallback` where it is not 0, and every core where it is. Never more than the cores.
std::size_t BuildJobs(std::size_t fallback);

}  // namespace Hearth::Pack
