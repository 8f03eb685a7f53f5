// What the game takes for granted about its content, checked across tables, islands, pictures and texts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Hearth::Pack {

// Checks the built content under Content::Root() with the tables of VodeLoader's source. Each fault reads
// "file:line: reason" and names a file under `source`.
std::vector<std::string> CheckContent(const std::filesystem::path& source);

}  // namespace Hearth::Pack
