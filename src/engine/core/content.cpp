/*
 * Works out where the built content lies from the place of the running program, and lists and
 * reads the files in it. The root is found on first use and then kept in the Content singleton,
 * unless SetRoot has given another. Content's methods take paths relative to that root and hand
 * full ones to the free functions, where a failed read becomes a ContentError.
 */
#include "engine/core/content.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/core/singleton.h"

namespace Hearth::Engine {

namespace fs = std::filesystem;

ContentError::ContentError(std::string_view file, int line, std::string_view reason)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, reason)) {}

namespace {

// The folder above the program's own: the build's, or the prefix that it is installed under.
fs::path AboveProgram() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

// A build's folder holds the cache of its configuration, which no install does.
bool IsInABuild() { return fs::exists(AboveProgram() / "CMakeCache.txt"); }

}  // namespace

const fs::path& Content::Root() {
  fs::path& root = Singleton::Of<Content>()._root;
  // An empty root means not yet chosen. An installed /usr/bin/game gives
  // /usr/share/games/hearth-journal, and a build's build/bin/game gives build/content.
  if (root.empty()) {
    // Beside the program's folder in a build, and under share/games/ once installed, apart from the player's data.
    root = IsInABuild() ? AboveProgram() / "content" : AboveProgram() / "share/games/hearth-journal";
  }
  return root;
}

std::string Content::Missing() {
  // The advice depends on where the program lies, even if SetRoot has pointed the root elsewhere.
  if (IsInABuild()) return fmt::format("There is no content in {}; scripts/build makes it", Root().string());
  return fmt::format(
      "The game's pictures, sounds and texts are missing from {}. Install the game again to put them "
      "back: your saves are kept apart from them and stay as they are.",
      Root().string());
}

void Content::SetRoot(fs::path root) { Singleton::Of<Content>()._root = std::move(root); }

bool Content::Exists(const fs::path& path) { return fs::exists(Root() / path); }

std::string Content::Read(const fs::path& path) { return ReadFile(Root() / path); }

std::vector<fs::path> Content::List(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files = ListFiles(Root() / folder, extension);
  // Taking the root off again gives paths that Read and Exists accept. It compares names only,
  // without following links.
  for (fs::path& file : files) file = file.lexically_relative(Root());
  return files;
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // The extension is compared as a plain ending, so it needs its dot and the same case.
    if (entry.is_regular_file() && entry.path().native().ends_with(extension)) files.push_back(entry.path());
  }
  // Directories are walked in no promised order, so sorting is what makes the list the same on
  // every run.
  std::ranges::sort(files);
  return files;
}

std::string ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  std::string bytes(error ? 0 : size, '\0');
  // A file that cannot be opened, or that gives fewer bytes than its size promised, fails here as
  // well. An empty file is no error and gives an empty string.
  if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), bytes.size())) {
    throw ContentError(fmt::format("{}: cannot be read", path.string()));
  }
  return bytes;
}

int LineAt(std::string_view text, ptrdiff_t offset) {
  const std::string_view before = text.substr(0, std::max<ptrdiff_t>(offset, 0));
  int line = 1;
  for (size_t at = before.find('\n'); at != before.npos; at = before.find('\n', at + 1)) ++line;
  return line;
}

}  // namespace Hearth::Engine
