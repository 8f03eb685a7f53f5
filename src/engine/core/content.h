// The folder of built content, and the error that a fault in any of its files raises.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Hearth::Engine {

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // Reads "file:line: reason".
  ContentError(std::string_view file, int line, std::string_view reason);
};

// The root holds no content at all, so the game cannot start.
class MissingContent : public ContentError {
 public:
  explicit MissingContent(const std::string& text) : ContentError(text) {}
};

// Tables, templates, rigs and islands lie at the same paths as under content/.
class Content {
 public:
  static constexpr bool OutlivesReset = true;

  // By default the folder "content" beside the program's own folder in a build, and share/games/hearth-journal above
  // it once installed.
  static const std::filesystem::path& Root();
  static void SetRoot(std::filesystem::path root);
  // What to tell whoever started the game where the root holds no content: a developer how to make it, a player who
  // installed the game how to get it back.
  static std::string Missing();

  static bool Exists(const std::filesystem::path& path);
  // Throws ContentError when the file cannot be read.
  static std::string Read(const std::filesystem::path& path);
  // The files with that extension at any depth, relative to the root and sorted.
  static std::vector<std::filesystem::path> List(const std::filesystem::path& folder, std::string_view extension);

 private:
  std::filesystem::path _root;
};

// Throws ContentError when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// The files at any depth whose names end in `extension`, sorted; none if there is no such folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension = {});
// The line, from 1, that holds the byte at `offset`.
int LineAt(std::string_view text, ptrdiff_t offset);

}  // namespace Hearth::Engine
