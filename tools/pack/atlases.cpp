#define STB_RECT_PACK_IMPLEMENTATION
#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>

#include "engine/assets/csv_file.h"
#include "engine/core/content.h"
#include "ink_outline.h"
#include "pictures.h"
#include "steps.h"

namespace Hearth::Pack {
namespace {

using namespace Engine;

constexpr int SmallestPage = 256, LargestPage = 4096;
// A page is decoded and kept whole for any one of its pictures, so those that need not share one get smaller pages.
constexpr int LargestUnsharedPage = 2048;
constexpr int Padding = Texture::PicturePadding;

// Pictures that are packed together.
struct Group {
  std::string Name;
  bool MustFitOnePage = false;
  std::vector<const Picture*> Pictures;
};

struct Page {
  int Width = 0, Height = 0;
  // Each id indexes the group's pictures.
  std::vector<stbrp_rect> Places;
};

// Even sizes give even places, so that no pixel of the half-size page mixes two pictures.
int PaddedSize(int size) { return (size + 1) / 2 * 2 + 2 * Padding; }

// Moves what fits from `waiting` to the narrowest page that holds it all, or else to the largest that it may have.
Page FillPage(std::vector<stbrp_rect>& waiting, bool isShared) {
  for (int side = SmallestPage; side <= LargestPage; side *= 2) {
    stbrp_context context;
    std::vector<stbrp_node> nodes(side);
    stbrp_init_target(&context, side, side, nodes.data(), side);
    if (stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()))) break;
    if (!isShared && side >= LargestUnsharedPage && std::ranges::any_of(waiting, &stbrp_rect::was_packed)) break;
  }
  Page page;
  for (const stbrp_rect& place : waiting) {
    if (!place.was_packed) continue;
    page.Places.push_back(place);
    page.Width = std::max(page.Width, place.x + place.w);
    page.Height = std::max(page.Height, place.y + place.h);
  }
  std::erase_if(waiting, [](const stbrp_rect& place) { return place.was_packed; });
  return page;
}

void Blit(const Bitmap& picture, const stbrp_rect& place, Bitmap& page) {
  for (int y = 0; y < place.h; ++y) {
    for (int x = 0; x < place.w; ++x) {
      page.At(place.x + x, place.y + y) =
          picture.At(std::clamp(x - Padding, 0, picture.Width - 1), std::clamp(y - Padding, 0, picture.Height - 1));
    }
  }
}

Bitmap HalfSize(const Bitmap& page) {
  Bitmap half(page.Width / 2, page.Height / 2);
  for (int y = 0; y < half.Height; ++y) {
    for (int x = 0; x < half.Width; ++x) {
      int red = 0, green = 0, blue = 0, alpha = 0, weights = 0;
      for (int corner = 0; corner < 4; ++corner) {
        const Pixel& pixel = page.At(2 * x + corner % 2, 2 * y + corner / 2);
        // Never zero, so that the colour bled into clear pixels survives.
        const int weight = pixel.A + 1;
        red += pixel.R * weight, green += pixel.G * weight, blue += pixel.B * weight;
        alpha += pixel.A, weights += weight;
      }
      half.At(x, y) = {static_cast<uint8_t>(red / weights), static_cast<uint8_t>(green / weights),
                       static_cast<uint8_t>(blue / weights), static_cast<uint8_t>(alpha / 4)};
    }
  }
  return half;
}

Bitmap WritePage(const Folders& folders, const Group& group, const Page& page, const std::string& stem) {
  Bitmap pixels(page.Width, page.Height);
  InParallel(page.Places.size(),
             [&](size_t i) { Blit(Rasterise(folders, *group.Pictures[page.Places[i].id]), page.Places[i], pixels); });
  WriteFile(stem + std::string(Texture::HalfSizeExtension), HalfSize(pixels).Encode());
  WriteFile(stem + std::string(Texture::Extension), pixels.Encode());
  return pixels;
}

// The pixels of the picture, `width` by `height` from its top left on the page, that are opaque with the pixels of the
// two squares of the half-size page nearest them along a row, then along a column too: from two before a pixel at an
// even place on the page to one after it, and from one before an odd one to two after it. Row by row.
std::vector<char> SolidPixels(const Bitmap& page, int left, int top, int width, int height) {
  const auto at = [width](int x, int y) { return static_cast<size_t>(y) * width + x; };
  std::vector<char> alongRow(at(0, height)), solid(at(0, height));
  const auto isInside = [&](int x, int y) { return x >= 0 && y >= 0 && x < width && y < height; };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool all = true;
      const int odd = (left + x) % 2;
      for (int dx = odd - 2; dx <= odd + 1 && all; ++dx)
        all = isInside(x + dx, y) && page.At(left + x + dx, top + y).A == 255;
      alongRow[at(x, y)] = all;
    }
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool all = true;
      const int odd = (top + y) % 2;
      for (int dy = odd - 2; dy <= odd + 1 && all; ++dy) all = isInside(x, y + dy) && alongRow[at(x, y + dy)];
      solid[at(x, y)] = all;
    }
  }
  return solid;
}

// The centres of the pixels that are not solid but touch one: a convex polygon that holds a solid pixel and any other
// holds one of these too.
std::vector<Vec2> ShoreOf(const std::vector<char>& solid, int width, int height) {
  const auto isSolid = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < width && y < height && solid[static_cast<size_t>(y) * width + x];
  };
  std::vector<Vec2> shore;
  for (int y = -1; y <= height; ++y) {
    for (int x = -1; x <= width; ++x) {
      if (isSolid(x, y)) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1 && !touches; ++dy) {
        for (int dx = -1; dx <= 1 && !touches; ++dx) touches = isSolid(x + dx, y + dy);
      }
      if (touches) shore.emplace_back(x + 0.5f, y + 0.5f);
    }
  }
  return shore;
}

// The directions of the core's sides: along the axes and the diagonals.
const std::array<Vec2, 8>& CoreDirections() {
  static const std::array<Vec2, 8> directions = {Vec2(1, 0), Vec2(-1, 0),  Vec2(0, 1),  Vec2(0, -1),
                                                 Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1)};
  return directions;
}

// The polygon is where the dot product with each of CoreDirections is at most its limit. It grows as a regular
// octagon from the seed while it holds no pixel of the shore, then each side moves out as far as it can.
std::array<float, 8> CoreLimits(const std::vector<Vec2>& shore, Vec2 seed, int width, int height) {
  const std::array<Vec2, 8>& directions = CoreDirections();
  // Half a pixel's extent along a direction.
  const auto half = [](Vec2 direction) { return (std::abs(direction.x) + std::abs(direction.y)) / 2; };
  std::array<float, 8> limits;
  const auto grow = [&](float by) {
    for (size_t i = 0; i < directions.size(); ++i) {
      limits[i] = glm::dot(seed, directions[i]) + half(directions[i]) + by * glm::length(directions[i]);
    }
  };
  // A pixel lies outside a convex polygon exactly when one of the polygon's or the pixel's edges parts them, and the
  // pixel's are along the axes, which are among the directions.
  const auto isOutside = [&](Vec2 pixel, size_t except) {
    for (size_t i = 0; i < directions.size(); ++i) {
      if (i != except && glm::dot(pixel, directions[i]) - half(directions[i]) >= limits[i]) return true;
    }
    return false;
  };
  const auto isClear = [&] {
    return std::ranges::all_of(shore, [&](Vec2 pixel) { return isOutside(pixel, directions.size()); });
  };
  int least = 0, most = std::max(width, height);
  while (least < most) {
    const int by = (least + most + 1) / 2;
    grow(static_cast<float>(by));
    if (isClear()) {
      least = by;
    } else {
      most = by - 1;
    }
  }
  grow(static_cast<float>(least));
  for (int round = 0; round < 2; ++round) {
    for (size_t i = 0; i < directions.size(); ++i) {
      float limit = std::numeric_limits<float>::max();
      for (const Vec2 pixel : shore) {
        if (!isOutside(pixel, i)) limit = std::min(limit, glm::dot(pixel, directions[i]) - half(directions[i]));
      }
      limits[i] = std::max(limits[i], limit);
    }
  }
  return limits;
}

// "x y x y ...", a polygon cut along the axes and the diagonals inside which the picture is wholly opaque, from the
// top left, or nothing where it would be small. A sample filters the texels whose centres lie within a texel of it: on
// the half-size page, whose texels are squares of two by two pixels on the page's even grid, the two squares nearest it
// along each axis, which hold the pixels that it filters on the full page too. Those are opaque for every sample
// within the polygon (SolidPixels), so what is drawn under the picture may leave out what this covers.
std::string OpaqueCore(const Bitmap& page, int left, int top, int width, int height) {
  constexpr float SmallerThan = 0.2f;
  const std::vector<char> solid = SolidPixels(page, left, top, width, height);
  const auto at = [width](int x, int y) { return static_cast<size_t>(y) * width + x; };
  Vec2 sum(0);
  int count = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (solid[at(x, y)]) sum += Vec2(x, y), ++count;
    }
  }
  if (count == 0) return {};
  // The octagon grows from the solid pixel nearest the middle.
  const Vec2 middle = sum / static_cast<float>(count);
  Vec2 seed(0);
  float nearest = std::numeric_limits<float>::max();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec2 centre(x + 0.5f, y + 0.5f);
      if (solid[at(x, y)] && glm::distance(centre, middle) < nearest)
        nearest = glm::distance(centre, middle), seed = centre;
    }
  }
  const std::array<float, 8> limits = CoreLimits(ShoreOf(solid, width, height), seed, width, height);
  Polygon core = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  for (size_t i = 0; i < limits.size(); ++i) core = Cut(core, CoreDirections()[i], limits[i]);
  if (AreaOf(core) < SmallerThan * static_cast<float>(width * height)) return {};
  std::string text;
  for (const Vec2 corner : core) text += fmt::format("{}{:.1f} {:.1f}", text.empty() ? "" : " ", corner.x, corner.y);
  return text;
}

// A page is named after the hash of what is on it, so one that exists is up to date.
void PackGroup(const Folders& folders, const Group& group, std::set<fs::path>& written) {
  const fs::path folder = folders.Output / "atlases";
  std::vector<stbrp_rect> waiting;
  for (const Picture* picture : group.Pictures) {
    waiting.push_back(
        {.id = static_cast<int>(waiting.size()), .w = PaddedSize(picture->Width), .h = PaddedSize(picture->Height)});
  }
  std::string index =
      "address,page,page_width,page_height,x,y,width,height,pivot_x,pivot_y,left,top,right,bottom,outline,core\n";
  while (!waiting.empty()) {
    const Page page = FillPage(waiting, group.MustFitOnePage);
    if (group.MustFitOnePage && !waiting.empty()) {
      const Picture& first = *group.Pictures[waiting.front().id];
      throw ContentError(first.File, first.Line,
                         fmt::format("the shared page \"{}\" has no room for this picture and {} more", group.Name,
                                     waiting.size() - 1));
    }
    // The file's form is in the name too, so that a page written in an older one is written again.
    std::string contents = fmt::format("rows in bands of {}\n", BitmapReader::BandRows);
    for (const stbrp_rect& place : page.Places) {
      contents += fmt::format("{} {} {} {}\n", place.x, place.y, group.Pictures[place.id]->Width,
                              Hash(group.Pictures[place.id]->Source));
    }
    const std::string name = group.Name + "-" + Hash(contents);
    written.insert((folder / name) += Texture::HalfSizeExtension);
    const fs::path& file = *written.insert((folder / name) += Texture::Extension).first;
    const Bitmap pixels = fs::exists(file) ? Bitmap::Load(file) : WritePage(folders, group, page, folder / name);
    for (const stbrp_rect& place : page.Places) {
      const Picture& picture = *group.Pictures[place.id];
      const int left = place.x + Padding, top = place.y + Padding;
      index += fmt::format("{},{},{},{},{},{},{},{},{},{},{},{}\n", picture.Address(), name, page.Width, page.Height,
                           left, top, picture.Width, picture.Height, fmt::join(picture.Pivot, ","),
                           fmt::join(picture.Slice, ","), InkOutline(pixels, left, top, picture.Width, picture.Height),
                           OpaqueCore(pixels, left, top, picture.Width, picture.Height));
    }
  }
  UpdateFile(*written.insert(folder / (group.Name + ".csv")).first, index);
}

std::map<std::string, Group> GroupPictures(const Folders& folders, const std::vector<Picture>& pictures) {
  std::map<std::string, std::string> sharedPages;
  if (const fs::path path = folders.Source / "art/shared_pages.csv"; fs::exists(path)) {
    const CsvFile file(path);
    for (const auto& row : file.Rows()) sharedPages[file.Text(row, "atlas")] = file.Text(row, "page");
  }
  std::map<std::string, Group> groups;
  for (const Picture& picture : pictures) {
    const auto shared = sharedPages.find(picture.Atlas);
    const bool isShared = shared != sharedPages.end();
    const std::string& name = isShared ? shared->second : picture.Atlas;
    groups.try_emplace(name, Group{name, isShared}).first->second.Pictures.push_back(&picture);
  }
  return groups;
}

// Also refuses an address that is given twice.
void WriteAliases(const Folders& folders, const std::vector<Picture>& pictures) {
  std::set<std::string> sources;
  for (const Picture& picture : pictures) {
    if (!sources.insert(picture.Address()).second)
      throw ContentError(picture.File, picture.Line, picture.Address() + " is given twice");
  }
  std::set<std::string> addresses = sources;
  std::string list = "address,source\n";
  for (const fs::path& path : ListFiles(folders.Source / "art", ".csv")) {
    if (!path.stem().string().starts_with("aliases")) continue;
    const CsvFile file(path);
    for (const auto& row : file.Rows()) {
      const std::string address = path.parent_path().filename() / file.Text(row, "name");
      const std::string& source = file.Text(row, "source");
      if (!sources.contains(source)) file.Refuse(row, "there is no picture " + source);
      if (!addresses.insert(address).second) file.Refuse(row, address + " is given twice");
      list += fmt::format("{},{}\n", address, source);
    }
  }
  UpdateFile(folders.Output / "aliases.csv", list);
}

// How long the pages of some atlases live unseen in the window, for the game to read.
void WritePageLives(const Folders& folders, const std::vector<Picture>& pictures) {
  const fs::path path = folders.Source / "art/page_lives.csv";
  std::string list = "atlas,unseen_seconds\n";
  if (fs::exists(path)) {
    const CsvFile file(path);
    for (const auto& row : file.Rows()) {
      const std::string& atlas = file.Text(row, "atlas");
      if (std::ranges::none_of(pictures, [&](const Picture& picture) { return picture.Atlas == atlas; }))
        file.Refuse(row, "there is no atlas " + atlas);
      if (file.Number(row, "unseen_seconds") < 0) file.Refuse(row, "a page cannot live less than no time");
      list += fmt::format("{},{}\n", atlas, file.Text(row, "unseen_seconds"));
    }
  }
  UpdateFile(folders.Output / "page_lives.csv", list);
}

}  // namespace

void PackAtlases(const Folders& folders) {
  const std::vector<Picture> pictures = ReadPictures(folders);
  WriteAliases(folders, pictures);
  WritePageLives(folders, pictures);
  std::set<fs::path> written;
  for (const auto& [name, group] : GroupPictures(folders, pictures)) PackGroup(folders, group, written);
  RemoveOthers(folders.Output / "atlases", written);
}

}  // namespace Hearth::Pack
