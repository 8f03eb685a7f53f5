// One table of texts in every language, read from the files of strings/<table>/.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Hearth::Engine {

// By key; a key's texts are in the order of the languages.
using StringTable = std::map<std::string, std::vector<std::string>, std::less<>>;

// The two characters \n in a file stand for a line break. Throws ContentError for a missing column or a repeated key.
StringTable ReadStringTable(const std::filesystem::path& folder, const std::vector<std::string>& languages);

}  // namespace Hearth::Engine
