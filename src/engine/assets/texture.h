// Pixels in memory, their fast-decoding file form, and the pages that sprites and glyphs are drawn from.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Hearth::Engine {

struct Pixel {
  uint8_t R, G, B, A;

  bool operator==(const Pixel&) const = default;
};

// Straight alpha, rows from the top.
struct Bitmap {
  int Width = 0;
  int Height = 0;
  std::vector<Pixel> Pixels;

  Bitmap() = default;
  Bitmap(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}

  Pixel& At(int x, int y) { return Pixels[static_cast<size_t>(y) * Width + x]; }
  const Pixel& At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }

  // The size followed by LZ4-compressed bands of rows, which decode some ten times faster than PNG, and a few rows at
  // a time, so that a page can be handed on without all of its pixels in memory at once.
  std::string Encode() const;
  // Throws ContentError for a file that is missing or damaged.
  static Bitmap Load(const std::filesystem::path& path);
  void SavePng(const std::filesystem::path& path) const;
};

// One byte a pixel, for a page that is white throughout, as the glyphs': its alpha alone, rows from the top.
struct AlphaBitmap {
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Values;
  // The rows from the top that what is drawn from it reaches, where it is filled from the top: all of them unless
  // whoever fills it says fewer.
  int UsedRows = 0;

  AlphaBitmap() = default;
  AlphaBitmap(int width, int height)
      : Width(width), Height(height), Values(static_cast<size_t>(width) * height), UsedRows(height) {}

  uint8_t& At(int x, int y) { return Values[static_cast<size_t>(y) * Width + x]; }

  // Hands on the page in white with its alpha, a band of rows at a time from the top, with the band's first row, so
  // that a texture is made of it without a copy of the whole page in four bytes a pixel.
  void ForEachWhiteBand(const std::function<void(const Bitmap& band, int top)>& use) const;
};

// Decodes a file that Encode wrote one band of rows at a time, from the top. Files written whole, before pages were
// cut into bands, are read as a single band.
class BitmapReader {
 public:
  static constexpr int BandRows = 64;

  // Throws ContentError for a file that is missing or whose header is damaged.
  explicit BitmapReader(const std::filesystem::path& path);

  int Width() const { return _width; }
  int Height() const { return _height; }
  // The first row of the band that Next last returned.
  int Row() const { return _row; }
  // The first row of the band that Next or Skip will read, and how many rows it has.
  int NextRow() const { return _nextRow; }
  int NextRows() const { return std::max(0, std::min(_bandRows, _height - _nextRow)); }
  // The next band, its pixels to change at will until the next call; empty once all rows are read. Throws
  // ContentError for a damaged band.
  Bitmap& Next();
  // Passes over the next band without decoding it.
  void Skip();

 private:
  std::filesystem::path _path;
  std::string _bytes;
  size_t _offset = 0;
  bool _isBanded = false;
  int _width = 0;
  int _height = 0;
  int _bandRows = 0;
  int _row = 0;
  int _nextRow = 0;
  Bitmap _band;
};

// Lives as long as the process. The window makes its own copy when a page is first drawn.
class Texture {
 public:
  static constexpr std::string_view Extension = ".page";
  static constexpr std::string_view HalfSizeExtension = ".half";
  // The copies of its edge pixels that a packed page holds round each picture, enough for the filter on the half-size
  // page too; a picture's size is rounded up to an even one first, so that it has an even place.
  static constexpr int PicturePadding = 2;

  // A packed page has a path, without extension; any other has its pixels here, or its alpha alone in Alpha if it is
  // white throughout.
  std::filesystem::path Path;
  Bitmap Pixels;
  AlphaBitmap Alpha;
  // Raised whenever Pixels or Alpha change.
  int Version = 0;
  // Seconds of play without being drawn after which the window gives its copy back, to load it again when it is next
  // drawn. A page that will not be seen again soon, as the splash's, lives shorter.
  double UnseenLife = 30;
  // Of a packed page: its size, and its pictures' places in its pixels from the top left, each with the copies of its
  // edge pixels round it, which are all that drawing the picture samples. The places meet nowhere.
  struct Place {
    int X = 0, Y = 0, Width = 0, Height = 0;
  };
  int Width = 0, Height = 0;
  std::vector<Place> Pictures;

  bool IsPacked() const { return !Path.empty(); }
  // The index of the place in Pictures that holds this point of the page, in its pixels from the top left, or -1. The
  // place of `near`, where it is one, is looked at first, as the corners of one picture come one after another.
  int PictureAt(float x, float y, int near = -1) const;

 private:
  // Of squares of CellSize pixels of the page, row by row, the places that meet each.
  static constexpr int CellSize = 64;
  mutable std::vector<std::vector<int>> _cells;
  mutable int _cellsWide = 0;
};

}  // namespace Hearth::Engine
