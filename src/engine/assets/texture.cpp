/*
 * Stores bitmaps as LZ4-compressed bands of rows, reads them back, and finds which picture of a
 * packed page holds a point. Encode and BitmapReader share one layout: a BandedHeader, then for
 * each band from the top its compressed length and its bytes. Bitmap::Load runs a reader to the
 * end, while a caller that needs only some rows can mix Next and Skip, which advance the same
 * offset and row. The integers are copied in the machine's byte order, so writer and reader must
 * agree on it.
 */
#include "engine/assets/texture.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <lz4.h>

#include <algorithm>
#include <cstring>

#include "engine/core/content.h"

namespace Hearth::Engine {
namespace {

// A page of this size in a single band takes 8192 * 8192 * 4 = 268,435,456 bytes, which still fits
// the int that LZ4 takes.
constexpr int MaxSide = 8192;
// Written before the size by files cut into bands; larger than any side, so that a file written whole, which begins
// with its width, is told apart.
constexpr int32_t BandedMark = 0x444e4142;

// Begins a file written whole; one compressed block follows without a length and runs to the end
// of the file.
struct Header {
  int32_t Width, Height;
};

// BandRows is stored so that the reader goes by the file's own band height and not by the
// constant.
struct BandedHeader {
  int32_t Mark, Width, Height, BandRows;
};

}  // namespace

std::string Bitmap::Encode() const {
  const BandedHeader header{BandedMark, Width, Height, BitmapReader::BandRows};
  std::string bytes(sizeof header, '\0');
  std::memcpy(bytes.data(), &header, sizeof header);
  for (int row = 0; row < Height; row += BitmapReader::BandRows) {
    // The last band holds what is left: a height of 150 gives bands of 64, 64 and 22 rows.
    const int rows = std::min(BitmapReader::BandRows, Height - row);
    const int size = static_cast<int>(static_cast<size_t>(rows) * Width * sizeof(Pixel));
    const int capacity = LZ4_compressBound(size);
    const size_t at = bytes.size();
    // Makes room for the worst case, with which the compression cannot run out of space; the
    // resize after it cuts the string back to the bytes used. The resize may move the string, so
    // the place is kept as an index and not as a pointer.
    bytes.resize(at + sizeof(int32_t) + capacity);
    const int32_t compressed =
        LZ4_compress_default(reinterpret_cast<const char*>(&Pixels[static_cast<size_t>(row) * Width]),
                             bytes.data() + at + sizeof(int32_t), size, capacity);
    std::memcpy(bytes.data() + at, &compressed, sizeof compressed);
    bytes.resize(at + sizeof(int32_t) + compressed);
  }
  return bytes;
}

void AlphaBitmap::ForEachWhiteBand(const std::function<void(const Bitmap& band, int top)>& use) const {
  Bitmap band(Width, std::min(BitmapReader::BandRows, Height));
  for (int top = 0; top < Height; top += band.Height) {
    // One buffer serves all full bands and is replaced only for a shorter last one: a height of
    // 100 gives 64 rows, then 36. Since the next round overwrites it, `use` must copy whatever it
    // wants to keep.
    if (Height - top < band.Height) band = Bitmap(Width, Height - top);
    const uint8_t* alpha = &Values[static_cast<size_t>(top) * Width];
    for (size_t i = 0; i < band.Pixels.size(); ++i) band.Pixels[i] = {255, 255, 255, alpha[i]};
    use(band, top);
  }
}

Bitmap Bitmap::Load(const std::filesystem::path& path) {
  BitmapReader reader(path);
  Bitmap bitmap;
  for (Bitmap* band = &reader.Next(); !band->Pixels.empty(); band = &reader.Next()) {
    // A picture in a single band is moved out of the reader, which spares a second buffer and a
    // copy. Otherwise the full bitmap is made at the first band and each band is copied to its
    // rows.
    if (reader.Row() == 0 && band->Height == reader.Height()) return std::move(*band);
    if (bitmap.Pixels.empty()) bitmap = Bitmap(reader.Width(), reader.Height());
    std::copy(band->Pixels.begin(), band->Pixels.end(),
              bitmap.Pixels.begin() + static_cast<size_t>(reader.Row()) * reader.Width());
  }
  return bitmap;
}

BitmapReader::BitmapReader(const std::filesystem::path& path) : _path(path), _bytes(ReadFile(path)) {
  BandedHeader banded{};
  // A file too short for this header leaves the mark at zero, and so is tried as one written
  // whole.
  if (_bytes.size() >= sizeof banded) std::memcpy(&banded, _bytes.data(), sizeof banded);
  if (banded.Mark == BandedMark) {
    _width = banded.Width;
    _height = banded.Height;
    _bandRows = banded.BandRows;
    _offset = sizeof banded;
    _isBanded = true;
  } else {
    Header header{};
    // At least one byte must follow the header; if not, the size stays zero and the check below
    // refuses it.
    if (_bytes.size() > sizeof header) std::memcpy(&header, _bytes.data(), sizeof header);
    _width = header.Width;
    _height = header.Height;
    _bandRows = header.Height;
    _offset = sizeof header;
  }
  // A band height of zero is refused as well, since Next and Skip would then never move on.
  if (_width <= 0 || _width > MaxSide || _height <= 0 || _height > MaxSide || _bandRows <= 0) {
    throw ContentError(fmt::format("{}: damaged picture", _path.string()));
  }
}

Bitmap& BitmapReader::Next() {
  _row = _nextRow;
  if (_row >= _height) {
    // An empty band marks the end, which is how Load's loop stops.
    _band = Bitmap();
    return _band;
  }
  const int rows = std::min(_bandRows, _height - _row);
  if (_band.Width != _width || _band.Height != rows) _band = Bitmap(_width, rows);
  // For a file written whole the block is everything after the header; a banded file overwrites
  // this with the length before the band.
  int32_t compressed = static_cast<int32_t>(_bytes.size() - _offset);
  if (_isBanded) {
    if (_bytes.size() - _offset < sizeof compressed)
      throw ContentError(fmt::format("{}: damaged picture", _path.string()));
    std::memcpy(&compressed, _bytes.data() + _offset, sizeof compressed);
    _offset += sizeof compressed;
  }
  const int size = static_cast<int>(_band.Pixels.size() * sizeof(Pixel));
  // The sign is tested before the cast to size_t, where a negative length would turn huge. The
  // length is compared with the bytes left, so _offset never passes the end, and the block must
  // decode to exactly the band's size.
  if (compressed < 0 || static_cast<size_t>(compressed) > _bytes.size() - _offset ||
      LZ4_decompress_safe(_bytes.data() + _offset, reinterpret_cast<char*>(_band.Pixels.data()), compressed, size) !=
          size) {
    throw ContentError(fmt::format("{}: damaged picture", _path.string()));
  }
  _offset += compressed;
  _nextRow = _row + rows;
  return _band;
}

void BitmapReader::Skip() {
  _row = _nextRow;
  if (_row >= _height) return;
  const int rows = std::min(_bandRows, _height - _row);
  if (_isBanded) {
    int32_t compressed = 0;
    if (_bytes.size() - _offset < sizeof compressed)
      throw ContentError(fmt::format("{}: damaged picture", _path.string()));
    std::memcpy(&compressed, _bytes.data() + _offset, sizeof compressed);
    _offset += sizeof compressed;
    if (compressed < 0 || static_cast<size_t>(compressed) > _bytes.size() - _offset)
      throw ContentError(fmt::format("{}: damaged picture", _path.string()));
    // Only the length is read, and the compressed bytes are stepped over, so damage inside them
    // goes unnoticed here.
    _offset += compressed;
  } else {
    _offset = _bytes.size();
  }
  _nextRow = _row + rows;
}

int Texture::PictureAt(float x, float y, int near) const {
  const auto holds = [&](const Place& place) {
    return x >= place.X && y >= place.Y && x <= place.X + place.Width && y <= place.Y + place.Height;
  };
  // A hit on `near` returns before the grid is needed or built.
  if (near >= 0 && near < static_cast<int>(Pictures.size()) && holds(Pictures[near])) return near;
  if (Pictures.empty() || Width <= 0 || Height <= 0) return -1;
  // The grid is built once, by the first lookup that gets here, and then kept, so Pictures, Width
  // and Height must be final by then.
  if (_cells.empty()) {
    // Rounds up, so that a partly filled cell counts: a width of 100 gives 163 / 64 = 2 cells.
    _cellsWide = (Width + CellSize - 1) / CellSize;
    _cells.resize(static_cast<size_t>(_cellsWide) * ((Height + CellSize - 1) / CellSize));
    for (int i = 0; i < static_cast<int>(Pictures.size()); ++i) {
      const Place& place = Pictures[i];
      // The last pixel inside the place, clipped to the page: X 60 with Width 8 ends at pixel 67,
      // so the place is listed in cells 0 and 1.
      const int right = std::min(place.X + place.Width, Width) - 1,
                bottom = std::min(place.Y + place.Height, Height) - 1;
      for (int cellY = std::max(place.Y, 0) / CellSize; cellY <= bottom / CellSize; ++cellY) {
        for (int cellX = std::max(place.X, 0) / CellSize; cellX <= right / CellSize; ++cellX) {
          _cells[static_cast<size_t>(cellY) * _cellsWide + cellX].push_back(i);
        }
      }
    }
  }
  // Written as a negation so that NaN, which fails every comparison, is turned away before the
  // casts below.
  if (!(x >= 0 && y >= 0 && x <= Width && y <= Height)) return -1;
  // A point on the page's far edge would fall one cell outside: on a width of 128, x = 128 gives
  // cell 2, which is brought back to 1.
  const int cellX = std::min(static_cast<int>(x) / CellSize, _cellsWide - 1);
  const int cellY = std::min(static_cast<int>(y) / CellSize, static_cast<int>(_cells.size()) / _cellsWide - 1);
  for (const int i : _cells[static_cast<size_t>(cellY) * _cellsWide + cellX]) {
    if (holds(Pictures[i])) return i;
  }
  return -1;
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
  // The surface borrows Pixels without copying them, hence the const_cast, and freeing it leaves
  // them alone. RGBA32 names the order of the bytes in memory, which is that of Pixel's fields on
  // any machine.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Width, Height, 32,
                                                            Width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  const bool isSaved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!isSaved) throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
}

}  // namespace Hearth::Engine
