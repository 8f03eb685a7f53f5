/*
 * Turns a TMX file into a TiledMap, and gives up at the first fault. Load reads the bounds and the
 * tilesets before the layers, because ReadLayer needs both: the bounds fix how many numbers a
 * layer must hold and where each one goes, and the tilesets turn a number into a name. The code
 * after a call of Refuse relies on its not returning.
 */
#include "engine/tilemap/tiled_map.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <unordered_map>

#include "engine/core/content.h"
#include "engine/core/xml_file.h"

namespace Hearth::Engine {
namespace {

constexpr int LargestSide = 1024;
// Keeps a cell's coordinates, at most about a million plus LargestSide, far from the limits of
// int.
constexpr int FarthestCell = 1'000'000;
// The editor keeps a tile's mirroring in the top bits of its number.
constexpr uint32_t TileNumberMask = 0x0fffffff;

using TileNames = std::unordered_map<uint32_t, std::string>;

// A layer refers to a tile by the tileset's first number plus the tile's own id: 101 and 4 make
// the entry 105. Where two tiles come to the same number, the later one wins. The name is copied,
// so it outlasts the XmlFile of an external tileset.
void ReadTiles(const XmlFile& file, pugi::xml_node tileset, int firstNumber, TileNames& names) {
  for (const pugi::xml_node tile : tileset.children("tile")) {
    // `class` counts only where there is no `type` attribute at all.
    const char* name = tile.attribute("type").as_string(tile.attribute("class").value());
    if (!*name) file.Refuse(tile, "the tile has no type");
    names[static_cast<uint32_t>(firstNumber) + file.Integer(tile, "id")] = name;
  }
}

TileNames ReadTilesets(const XmlFile& file, const std::filesystem::path& folder) {
  TileNames names;
  for (const pugi::xml_node tileset : file.Root().children("tileset")) {
    const int firstNumber = file.Integer(tileset, "firstgid");
    // The first number stands in the map even for an external tileset, whose path is relative to
    // the map's folder.
    if (const auto source = tileset.attribute("source")) {
      const XmlFile external(folder / source.value(), "tileset");
      ReadTiles(external, external.Root(), firstNumber, names);
    } else {
      ReadTiles(file, tileset, firstNumber, names);
    }
  }
  return names;
}

CellBounds ReadBounds(const XmlFile& file) {
  const pugi::xml_node map = file.Root();
  const auto minimum = [&](const char* name) {
    const pugi::xml_node property = map.child("properties").find_child_by_attribute("name", name);
    if (!property) file.Refuse(map, fmt::format("the property {} is missing", name));
    const int value = file.Integer(property, "value");
    if (value < -FarthestCell || value > FarthestCell) file.Refuse(property, "the value is out of range");
    return value;
  };
  // x runs over the rows and y over the columns, hence the height first.
  const Cell size{file.Integer(map, "height"), file.Integer(map, "width")};
  if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LargestSide) {
    file.Refuse(map, fmt::format("width and height must be from 1 to {}", LargestSide));
  }
  return {{minimum("min_x"), minimum("min_y")}, size};
}

std::vector<uint32_t> ReadNumbers(const XmlFile& file, pugi::xml_node data) {
  if (std::string_view(data.attribute("encoding").value()) != "csv") file.Refuse(data, "layer data must be CSV");
  const std::string_view text = data.child_value();
  constexpr std::string_view Separators = ", \t\r\n";
  std::vector<uint32_t> numbers;
  for (size_t at = text.find_first_not_of(Separators); at != text.npos; at = text.find_first_not_of(Separators, at)) {
    // The entry is appended before it is parsed, so the count in the message starts at 1. Parsing
    // stops at the first character that is no digit: "12x" gives 12, and the next round fails at
    // the x.
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
    if (error != std::errc()) file.Refuse(data, fmt::format("entry {} is not a tile number", numbers.size()));
    at = end - text.data();
  }
  return numbers;
}

Tilemap ReadLayer(const XmlFile& file, pugi::xml_node layer, const CellBounds& bounds, const TileNames& names) {
  const pugi::xml_node data = layer.child("data");
  if (!data) file.Refuse(layer, "the layer has no data");
  const std::vector<uint32_t> numbers = ReadNumbers(file, data);
  // A run of separators counts as one, so an entry left blank shows only here. The check also
  // keeps `numbers[i]` in range below.
  if (std::ssize(numbers) != bounds.Count()) {
    file.Refuse(data, fmt::format("the layer has {} cells, not {}", numbers.size(), bounds.Count()));
  }

  Tilemap tiles(bounds);
  for (int i = 0; i < bounds.Count(); ++i) {
    const uint32_t number = numbers[i] & TileNumberMask;
    if (number == 0) continue;
    // Entry 0 lands one below Max() on both axes; y then falls along a row, and x from row to row.
    // With a width of 3, entry 4 is Max() minus (2, 2).
    const Cell cell = bounds.Max() - Cell{1 + i / bounds.Size.y, 1 + i % bounds.Size.y};
    const auto name = names.find(number);
    if (name == names.end()) file.Refuse(data, fmt::format("tile {} at {} is in no tileset", number, cell));
    tiles.SetTile(cell, name->second);
  }
  return tiles;
}

}  // namespace

TiledMap TiledMap::Load(const std::filesystem::path& path) {
  const XmlFile file(path, "map");
  if (file.Text(file.Root(), "orientation") != "isometric") file.Refuse(file.Root(), "the map must be isometric");

  TiledMap map{.Bounds = ReadBounds(file)};
  for (const pugi::xml_node property : file.Root().child("properties").children("property")) {
    map.Properties[file.Text(property, "name")] = property.attribute("value").value();
  }
  const TileNames names = ReadTilesets(file, path.parent_path());
  for (const pugi::xml_node layer : file.Root().children("layer")) {
    if (!map.Layers.emplace(file.Text(layer, "name"), ReadLayer(file, layer, map.Bounds, names)).second) {
      file.Refuse(layer, "another layer has this name");
    }
  }
  return map;
}

// The result is a copy, so changing its tiles leaves the map as it was.
Tilemap TiledMap::GetLayer(std::string_view name) const {
  const auto layer = Layers.find(name);
  return layer == Layers.end() ? Tilemap(Bounds) : layer->second;
}

}  // namespace Hearth::Engine
