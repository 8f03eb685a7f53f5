/*
 * Turns the CSV indexes under the content root into sprites and the pages they are cut from, and
 * finds sprites by address. SpriteCatalog reads the atlas rows first, then the aliases, which copy
 * sprites already there, then the page lives, which reach pages through sprites. Both of its
 * collections are std::map, whose nodes stay in place as others are added, so a sprite can point
 * at its page and callers can point at a sprite. The Sprites functions search that catalog, while
 * plain white has a page of its own.
 */
#include "engine/assets/sprite.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

#include "engine/assets/csv_file.h"
#include "engine/assets/texture.h"
#include "engine/core/content.h"
#include "engine/core/singleton.h"
#include "engine/core/words.h"

namespace Hearth::Engine {
namespace {

// What hearth-pack's indexes say. The pages themselves are read only when they are drawn.
struct SpriteCatalog {
  static constexpr bool OutlivesReset = true;

  SpriteCatalog() {
    for (const auto& path : ListFiles(Content::Root() / "atlases", ".csv")) {
      const CsvFile index(path);
      for (const auto& row : index.Rows()) Add(index, row);
    }
    // Aliases wait until all indexes are in, as a source may come from any of them.
    if (Content::Exists("aliases.csv")) AddAliases(CsvFile(Content::Root() / "aliases.csv"));
    if (Content::Exists("page_lives.csv")) SetLives(CsvFile(Content::Root() / "page_lives.csv"));
  }

  void Add(const CsvFile& index, const CsvFile::Row& row) {
    const auto number = [&](std::string_view column) { return index.Number(row, column); };
    // Rows that name the same page share one Texture; the first of them creates it and sets its
    // path.
    Texture& page = Pages[index.Text(row, "page")];
    if (!page.IsPacked()) page.Path = Content::Root() / "atlases" / index.Text(row, "page");
    const Vec2 pageSize(number("page_width"), number("page_height"));
    const Vec2 corner(number("x"), number("y"));
    const Vec2 size(number("width"), number("height"));
    page.Width = static_cast<int>(pageSize.x), page.Height = static_cast<int>(pageSize.y);
    // Rounds a side up to even and adds the padding on both ends: 33 becomes 34 + 4 = 38, and 32
    // becomes 32 + 4 = 36.
    const auto padded = [](float side) { return (static_cast<int>(side) + 1) / 2 * 2 + 2 * Texture::PicturePadding; };
    page.Pictures.push_back({static_cast<int>(corner.x) - Texture::PicturePadding,
                             static_cast<int>(corner.y) - Texture::PicturePadding, padded(size.x), padded(size.y)});
    // Texture coordinates run down the page, so Min has the larger y: a 64 by 32 picture at (32,
    // 0) of a 128 by 128 page gets Min (0.25, 0.25) and Max (0.75, 0). The index counts the pivot
    // from the top, so a pivot_y of 90 in a height of 100 becomes 10. A repeated address replaces
    // the earlier sprite.
    All[index.Text(row, "address")] = {
        .Address = index.Text(row, "address"),
        .Page = &page,
        .Uv = {(corner + Vec2(0, size.y)) / pageSize, (corner + Vec2(size.x, 0)) / pageSize},
        .Size = size,
        .Pivot = {number("pivot_x"), size.y - number("pivot_y")},
        .Slice = {number("left"), number("top"), number("right"), number("bottom")},
        .Outline = PolygonOf(index, row, "outline", size),
        .Core = PolygonOf(index, row, "core", size)};
  }

  static std::vector<float> NumbersOf(const CsvFile& index, const CsvFile::Row& row, std::string_view column) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(index.Text(row, column))) {
      float& number = numbers.emplace_back();
      const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
      // The whole word must be used up: from_chars reads 12 from "12px" without an error but stops
      // at the "p", which refuses the row.
      if (error != std::errc() || end != word.data() + word.size()) index.Refuse(row, "not a number: " + word);
    }
    return numbers;
  }

  // "x y x y ..." in pixels from the top left.
  static std::vector<Vec2> PolygonOf(const CsvFile& index, const CsvFile::Row& row, std::string_view column,
                                     Vec2 size) {
    const auto numbers = NumbersOf(index, row, column);
    // An empty column passes and gives no polygon. An odd count leaves an x without its y, and two
    // or four numbers make only one or two corners.
    if (numbers.size() % 2 != 0 || numbers.size() == 2 || numbers.size() == 4) {
      index.Refuse(row, fmt::format("the {} needs three corners or more", column));
    }
    std::vector<Vec2> corners;
    for (size_t i = 0; i < numbers.size(); i += 2) {
      // Scales to the picture and turns y upwards: (25, 10) in a picture of 100 by 50 becomes
      // (0.25, 0.8).
      corners.emplace_back(numbers[i] / size.x, 1 - numbers[i + 1] / size.y);
    }
    return corners;
  }

  void AddAliases(const CsvFile& aliases) {
    for (const auto& row : aliases.Rows()) {
      const auto source = All.find(aliases.Text(row, "source"));
      if (source == All.end()) aliases.Refuse(row, "unknown source");
      // Rows are taken in order, so a source may itself be an alias from an earlier row. The copy
      // shares the source's page but also carries its address, which the next line replaces.
      Sprite& alias = All[aliases.Text(row, "address")] = source->second;
      alias.Address = aliases.Text(row, "address");
    }
  }

  // How long the pages of an atlas live unseen, where it differs from the default.
  void SetLives(const CsvFile& lives) {
    for (const auto& row : lives.Rows()) {
      // The slash keeps "hero" from matching "hero2/idle".
      const std::string prefix = lives.Text(row, "atlas") + "/";
      const double seconds = lives.Number(row, "unseen_seconds");
      bool isFound = false;
      // Addresses are sorted, so those with one prefix stand together from lower_bound on. An
      // alias under the prefix counts too, and reaches its source's page.
      for (auto entry = All.lower_bound(prefix); entry != All.end() && entry->first.starts_with(prefix); ++entry) {
        // Pages is keyed by the index's page name, which Add made the end of Path, so page names
        // must be plain file names.
        Pages.at(entry->second.Page->Path.filename().string()).UnseenLife = seconds;
        isFound = true;
      }
      if (!isFound) lives.Refuse(row, "no picture is in this atlas");
    }
  }

  std::map<std::string, Texture> Pages;
  std::map<std::string, Sprite, std::less<>> All;
};

// Both Uv corners are the middle of the single pixel, so any size samples the same white. Its 128
// pixels make one world unit, centred on the pivot: from -0.5 to 0.5. Picture points at the Page
// beside it, so a copy of this struct would still point at the first one's page.
struct WhiteSprite {
  static constexpr bool OutlivesReset = true;

  WhiteSprite() {
    Page.Pixels = Bitmap(1, 1);
    Page.Pixels.At(0, 0) = {255, 255, 255, 255};
  }

  Texture Page;
  Sprite Picture{.Address = "white",
                 .Page = &Page,
                 .Uv = {Vec2(0.5f), Vec2(0.5f)},
                 .Size = Vec2(PixelsPerUnit),
                 .Pivot = Vec2(PixelsPerUnit / 2)};
};

}  // namespace

const Sprite* Sprites::Find(std::string_view address) {
  // White is compared first, so an index entry with the same address would not be reached from
  // here.
  if (address == White().Address) return &White();
  const auto& all = Singleton::Of<SpriteCatalog>().All;
  const auto found = all.find(address);
  return found == all.end() ? nullptr : &found->second;
}

const Sprite& Sprites::Get(std::string_view address) {
  const Sprite* sprite = Find(address);
  if (!sprite) throw ContentError(fmt::format("unknown sprite \"{}\"", address));
  return *sprite;
}

std::vector<const Sprite*> Sprites::InAtlas(std::string_view atlas) {
  const auto& all = Singleton::Of<SpriteCatalog>().All;
  const std::string prefix = std::string(atlas) + "/";
  std::vector<const Sprite*> sprites;
  for (auto entry = all.lower_bound(prefix); entry != all.end() && entry->first.starts_with(prefix); ++entry) {
    sprites.push_back(&entry->second);
  }
  return sprites;
}

const Sprite& Sprites::White() { return Singleton::Of<WhiteSprite>().Picture; }

std::optional<SpriteAtlas> SpriteAtlas::Load(std::string_view address) {
  if (Sprites::InAtlas(address).empty()) return std::nullopt;
  // Load("hero") keeps "hero/", so that Find("idle") asks for "hero/idle".
  return SpriteAtlas{std::string(address) + "/"};
}

}  // namespace Hearth::Engine
