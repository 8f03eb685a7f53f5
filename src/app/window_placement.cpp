#include "app/window_placement.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "platform/local/storage/file_calls.h"

namespace Hearth {

namespace fs = std::filesystem;

// The file holds three short lines. One far longer was damaged or written by something else, and reading it whole
// would keep the window waiting and take the memory that it fills.
constexpr std::streamsize MaxBytes = 4096;

// Three lines: "position X Y", "size WIDTH HEIGHT" and "fullscreen yes" or "fullscreen no".
std::optional<Engine::WindowPlacement> ReadWindowPlacement(const fs::path& file) {
  // A pipe would keep the window waiting for a writer, and a device such as /dev/zero would be read without end.
  if (std::error_code error; !fs::is_regular_file(file, error)) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::vector<char> bytes(MaxBytes + 1);
  stream.read(bytes.data(), std::ssize(bytes));
  if (stream.gcount() > MaxBytes) {
    Engine::Log::Warning(
        "{} is longer than {} bytes, far more than the window's place takes, so the window opens as it "
        "first did",
        file.string(), MaxBytes);
    return std::nullopt;
  }
  std::istringstream in(std::string(bytes.data(), static_cast<std::size_t>(stream.gcount())));
  Engine::WindowPlacement placement;
  bool hasSize = false;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string name, flag;
    glm::ivec2 pair;
    words >> name;
    if (name == "position" && words >> pair.x >> pair.y) {
      placement.Position = pair;
    } else if (name == "size" && words >> pair.x >> pair.y && pair.x > 0 && pair.y > 0) {
      placement.Size = pair;
      hasSize = true;
    } else if (name == "fullscreen" && words >> flag && (flag == "yes" || flag == "no")) {
      placement.IsFullscreen = flag == "yes";
    } else if (!name.empty()) {
      Engine::Log::Warning("{}: \"{}\" is not understood, so the window opens as it first did", file.string(), line);
      return std::nullopt;
    }
  }
  if (!hasSize) return std::nullopt;
  return placement;
}

void WriteWindowPlacement(const fs::path& file, const Engine::WindowPlacement& placement) {
  std::string text;
  if (placement.Position) text += fmt::format("position {} {}\n", placement.Position->x, placement.Position->y);
  text += fmt::format("size {} {}\nfullscreen {}\n", placement.Size.x, placement.Size.y,
                      placement.IsFullscreen ? "yes" : "no");
  try {
    Platform::FileCalls::ReplaceFile(file, text);
  } catch (const fs::filesystem_error& failure) {
    Engine::Log::Warning("Cannot keep the window's place in {}: {}", file.string(), failure.code().message());
  }
}

}  // namespace Hearth
