// One picture of a whole island, for reviewing its layout: the bare ground types and all that stands on them, unfogged.
#pragma once

#include "pack_folders.h"

namespace Hearth::Pack {

void WriteIslandOverview(const Folders& folders, const std::string& islandId, const fs::path& path);

}  // namespace Hearth::Pack
