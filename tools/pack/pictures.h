// The sources of sprites, SVG files and glyphs of the colour font, and how each becomes pixels.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/core/math.h"
#include "pack_folders.h"

namespace Hearth::Pack {

struct Picture {
  std::string Atlas;
  std::string Name;
  std::string File;
  int Line = 1;
  // An SVG document, or the characters of one glyph.
  std::string Source;
  bool IsGlyph = false;
  int Width = 0, Height = 0;
  // From the top left.
  std::array<float, 2> Pivot{};
  // Left, top, right, bottom.
  std::array<float, 4> Slice{};

  std::string Address() const { return Atlas + "/" + Name; }
};

// Every picture under art/, in a fixed order.
std::vector<Picture> ReadPictures(const Folders& folders);
// Through the cache. Clear pixels beside the picture take its colour, so that filtering leaves no dark fringe.
Engine::Bitmap Rasterise(const Folders& folders, const Picture& picture);
// One PNG that shows the pictures with their names, to look them over.
void WriteContactSheet(const std::vector<Picture>& pictures, const fs::path& path);

// The SVG file as SIZExSIZE.png at the sizes that desktops look for, in `folder`.
void WriteIcons(const fs::path& svg, const fs::path& folder);

struct PlacedPicture {
  const Picture* Source;
  // Where its pivot lies, in pixels from the top left.
  Engine::Vec2 Pivot;
};

// One PNG of `size` times `scale` pixels, with the pictures drawn in order.
void WriteCollage(const std::vector<PlacedPicture>& pictures, Engine::Vec2 size, float scale, const fs::path& path);

}  // namespace Hearth::Pack
