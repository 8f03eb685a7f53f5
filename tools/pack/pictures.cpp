/*
 * Reads the art sources into Picture records without drawing them. An SVG file gives one picture,
 * its size, pivot and slice taken from the root element; a glyph table gives one for each row.
 * Faults are thrown with the file and line, so later code can count on sizes within range.
 */
#include "pictures.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include "engine/assets/csv_file.h"
#include "engine/core/content.h"
#include "engine/core/math.h"
#include "engine/core/words.h"

namespace Hearth::Pack {
namespace {

using namespace Engine;

// Leaves room for the padding on the largest page.
constexpr int MaxSide = 4000;

// Both limits are allowed: a side of 4000 passes, 4001 does not. A missing width or height reads
// as 0 and fails here too.
void CheckSize(const Picture& picture) {
  if (std::min(picture.Width, picture.Height) >= 1 && std::max(picture.Width, picture.Height) <= MaxSide) return;
  throw ContentError(picture.File, picture.Line, fmt::format("width and height must be 1 to {} pixels", MaxSide));
}

// An absent attribute leaves `numbers` as they were, so callers set their defaults first. One that
// is present must hold exactly Count numbers: "8 8 8" for a slice is refused, not padded.
template <size_t Count>
void ReadNumbers(const Picture& picture, pugi::xml_attribute attribute, std::array<float, Count>& numbers) {
  if (!attribute) return;
  const auto words = SplitWords(attribute.value());
  for (size_t i = 0; i < Count; ++i) {
    const auto number = words.size() == Count ? ParseNumber<float>(words[i]) : std::nullopt;
    if (!number)
      throw ContentError(picture.File, picture.Line, fmt::format("{} needs {} numbers", attribute.name(), Count));
    numbers[i] = *number;
  }
}

Picture ReadSvg(const fs::path& path) {
  Picture picture{.Atlas = path.parent_path().filename(), .Name = path.stem(), .File = path, .Source = ReadFile(path)};
  pugi::xml_document document;
  if (const auto parsed = document.load_buffer(picture.Source.data(), picture.Source.size()); !parsed) {
    // The parser gives a byte offset, which is turned into a line of the source for the message.
    throw ContentError(picture.File, LineAt(picture.Source, parsed.offset), parsed.description());
  }
  const pugi::xml_node root = document.document_element();
  picture.Line = LineAt(picture.Source, root.offset_debug());
  // Part of a pixel takes a whole one, so a width of 31.2 becomes 32.
  picture.Width = CeilToInt(root.attribute("width").as_float());
  picture.Height = CeilToInt(root.attribute("height").as_float());
  CheckSize(picture);
  // The middle is the pivot unless data-pivot replaces it.
  picture.Pivot = {picture.Width / 2.0f, picture.Height / 2.0f};
  ReadNumbers(picture, root.attribute("data-pivot"), picture.Pivot);
  ReadNumbers(picture, root.attribute("data-slice"), picture.Slice);
  const auto [left, top, right, bottom] = picture.Slice;
  // Opposite borders may meet but not overlap: on a width of 64, 32 and 32 pass, 32 and 33 do not.
  if (left + right > picture.Width || top + bottom > picture.Height) {
    throw ContentError(picture.File, picture.Line, "data-slice is larger than the picture");
  }
  return picture;
}

void ReadGlyphs(const fs::path& path, std::vector<Picture>& pictures) {
  const CsvFile file(path);
  for (const auto& row : file.Rows()) {
    const int size = CeilToInt(file.Number(row, "size"));
    // The values follow the order of Picture's fields, so a field moved there must move here.
    // Glyphs are square with a central pivot, and their slice stays zero.
    CheckSize(pictures.emplace_back(Picture{path.parent_path().filename(),
                                            file.Text(row, "name"),
                                            path,
                                            row.Line,
                                            file.Text(row, "emoji"),
                                            true,
                                            size,
                                            size,
                                            {size / 2.0f, size / 2.0f}}));
  }
}

}  // namespace

std::vector<Picture> ReadPictures(const Folders& folders) {
  std::vector<Picture> pictures;
  for (const fs::path& path : ListFiles(folders.Source / "art")) {
    if (path.extension() == ".svg") pictures.push_back(ReadSvg(path));
    // Tables whose names do not start with "glyphs" are passed over, as are files of other kinds.
    if (path.extension() == ".csv" && path.stem().string().starts_with("glyphs")) ReadGlyphs(path, pictures);
  }
  return pictures;
}

}  // namespace Hearth::Pack
