/*
 * Writes bitmaps to temporary files and reads them back, whole through Bitmap::Load and in bands
 * through BitmapReader, and checks that damaged files are refused. The fixture numbers the files
 * it writes and removes their folder when each test ends.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <lz4.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/assets/texture.h"
#include "engine/core/content.h"

namespace Hearth::Engine {
namespace {

namespace fs = std::filesystem;

class BitmapTest : public testing::Test {
 protected:
  ~BitmapTest() override { fs::remove_all(_folder); }

  fs::path Write(const std::string& bytes) {
    fs::create_directories(_folder);
    const fs::path path = _folder / fmt::format("{}.page", ++_files);
    // The temporary stream closes with the statement, so the file is complete when its path is
    // returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  static Bitmap Pattern(int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The product wraps at 256, and the varying colours reveal rows or columns that come back
        // out of place.
        bitmap.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x * y), 200};
      }
    }
    return bitmap;
  }

 private:
  const fs::path _folder = fs::temp_directory_path() / fmt::format("hearth-bitmaps-{}", getpid());
  int _files = 0;
};

TEST_F(BitmapTest, ComesBackWholeAndBandByBandWhateverItsHeight) {
  const int band = BitmapReader::BandRows;
  // The heights lie on both sides of a band's edge, and the last needs at least four bands.
  for (const int height : {1, band - 1, band, band + 1, 3 * band + 5}) {
    const Bitmap bitmap = Pattern(7, height);
    const fs::path path = Write(bitmap.Encode());
    EXPECT_EQ(Bitmap::Load(path).Pixels, bitmap.Pixels) << height;

    BitmapReader reader(path);
    EXPECT_EQ(reader.Width(), 7);
    EXPECT_EQ(reader.Height(), height);
    int rows = 0;
    // Next returns a reference, and a bitmap without pixels marks the end. A pointer is used
    // because a reference cannot be moved on to the next band.
    for (Bitmap* next = &reader.Next(); !next->Pixels.empty(); next = &reader.Next()) {
      EXPECT_EQ(reader.Row(), rows);
      EXPECT_LE(next->Height, band);
      EXPECT_TRUE(std::equal(next->Pixels.begin(), next->Pixels.end(), bitmap.Pixels.begin() + rows * 7)) << height;
      rows += next->Height;
    }
    EXPECT_EQ(rows, height);
  }
}

// As pages were written before they were cut into bands, and as pictures cached by the packer still are.
TEST_F(BitmapTest, ReadsAFileWrittenWholeAsOneBand) {
  const Bitmap bitmap = Pattern(5, 150);
  const int size = static_cast<int>(bitmap.Pixels.size() * sizeof(Pixel));
  // Eight bytes hold the width and height as two 32-bit integers, and one LZ4 block fills the
  // rest. The buffer starts at the largest size LZ4 may need and is cut to the real one after
  // compressing.
  std::string bytes(8 + LZ4_compressBound(size), '\0');
  const int32_t header[] = {bitmap.Width, bitmap.Height};
  std::memcpy(bytes.data(), header, sizeof header);
  bytes.resize(8 + LZ4_compress_default(reinterpret_cast<const char*>(bitmap.Pixels.data()), bytes.data() + 8, size,
                                        LZ4_compressBound(size)));
  const fs::path path = Write(bytes);

  EXPECT_EQ(Bitmap::Load(path).Pixels, bitmap.Pixels);
  BitmapReader reader(path);
  EXPECT_EQ(reader.Next().Height, 150);
  EXPECT_TRUE(reader.Next().Pixels.empty());
}

TEST_F(BitmapTest, RefusesADamagedFile) {
  const std::string whole = Pattern(9, 200).Encode();
  std::string badBand = whole;
  badBand[19] = '\x7f';  // the first band's length, past the end of the file
  // An empty file, one cut off near its start, one missing its last 9 bytes, and one with a bad
  // length. Their sizes differ, so the size in a failure message tells which it was.
  for (const std::string& bytes : {std::string(), whole.substr(0, 12), whole.substr(0, whole.size() - 9), badBand}) {
    EXPECT_THROW(Bitmap::Load(Write(bytes)), ContentError) << bytes.size();
  }
}

}  // namespace
}  // namespace Hearth::Engine
