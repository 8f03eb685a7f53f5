// The operator's commands, as `hearth-admin` and a scenario's `admin` line run them.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace Hearth::Platform {

class LocalServices;

// Runs one command and returns its exit status. Bad arguments give one line on `errors` and change nothing. With
// `game` the command works on that game's data; otherwise it opens the folder that --data-dir names.
int RunAdmin(std::vector<std::string> arguments, std::ostream& output, std::ostream& errors,
             LocalServices* game = nullptr);

}  // namespace Hearth::Platform
