// The steps of the content build. Each redoes only what has changed, and throws ContentError for a fault in a source.
#pragma once

#include "pack_folders.h"

namespace Hearth::Pack {

// Checks the string tables, and copies everything that the game reads as text.
void CopyTexts(const Folders& folders);
void CopyFonts(const Folders& folders);
// Packs each atlas on pages of its own, and those of art/shared_pages.csv together on one.
void PackAtlases(const Folders& folders);
void RenderSounds(const Folders& folders);

}  // namespace Hearth::Pack
