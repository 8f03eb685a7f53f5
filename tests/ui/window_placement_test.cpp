#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "app/window_placement.h"

namespace Hearth {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Whatever stands in window.txt's place, the window opens, as at a first start where the file is no file: a pipe
// would keep it waiting for a writer, and a device such as /dev/zero would be read without end.
TEST(WindowPlacementTest, APlaceThatIsNoFileOpensTheWindowAsAtFirst) {
  std::string folder = fs::temp_directory_path() / "hearth-window-XXXXXX";
  ASSERT_TRUE(mkdtemp(folder.data()));
  const fs::path file = fs::path(folder) / "window.txt";
  WriteWindowPlacement(file, {.Position = glm::ivec2(10, 20), .Size = {800, 600}});
  ASSERT_TRUE(ReadWindowPlacement(file));
  EXPECT_EQ(ReadWindowPlacement(file)->Size, glm::ivec2(800, 600));

  const std::pair<const char*, std::function<void()>> kinds[] = {
      {"a folder", [&] { fs::create_directory(file); }},
      {"a pipe", [&] { mkfifo(file.c_str(), S_IRUSR | S_IWUSR); }},
      {"a link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file); }},
  };
  for (const auto& [name, make] : kinds) {
    fs::remove_all(file);
    make();
    auto read = std::async(std::launch::async, [&] { return ReadWindowPlacement(file); });
    int writer = -1;
    if (read.wait_for(10s) != std::future_status::ready) {
      ADD_FAILURE() << name << " keeps the window waiting";
      writer = open(file.c_str(), O_RDWR | O_NONBLOCK);
      if (writer >= 0) close(writer);
    }
    EXPECT_EQ(read.get(), std::nullopt) << name;
  }
  fs::remove_all(folder);
}

// The file holds three short lines. One that grew to a gigabyte, as of a disk's damage, is refused at once as not
// understood, rather than read whole into memory while the window waits.
TEST(WindowPlacementTest, AHugeFileIsRefusedAtOnce) {
  std::string folder = fs::temp_directory_path() / "hearth-window-XXXXXX";
  ASSERT_TRUE(mkdtemp(folder.data()));
  const fs::path file = fs::path(folder) / "window.txt";
  // Past the bound by spaces alone, which a reader of words passes over, and by a gigabyte.
  for (const std::uintmax_t size : {std::uintmax_t(0), std::uintmax_t(1) << 30}) {
    WriteWindowPlacement(file, {.Position = glm::ivec2(10, 20), .Size = {800, 600}});
    ASSERT_TRUE(ReadWindowPlacement(file));
    {
      std::ofstream grow(file, std::ios::app);
      grow << std::string(4096, ' ');
    }
    if (size > 0) fs::resize_file(file, size);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(ReadWindowPlacement(file), std::nullopt) << size;
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s) << size;
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace Hearth
