// Where the content build reads, writes and remembers, and how it avoids doing anything twice.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace Hearth::Pack {

namespace fs = std::filesystem;

struct Folders {
  fs::path Source;
  fs::path Output;
  // Rendered pictures and sounds, named by the hash of their source. Several builds may share it at once.
  fs::path Cache;
};

std::string Hash(std::string_view bytes);
// A reader sees the old file or the new one, never a part.
void WriteFile(const fs::path& path, std::string_view bytes);
// Leaves a file that already holds `bytes` untouched.
void UpdateFile(const fs::path& path, std::string_view bytes);
// The cache's file for `source`; the first call for it has `make` produce the bytes.
fs::path Cached(const Folders& folders, std::string_view source, const std::function<std::string()>& make);
// Deletes the files under `folder` that are not in `kept`.
void RemoveOthers(const fs::path& folder, const std::set<fs::path>& kept);
// The threads that InParallel runs on; every core until it is set. The build runs nothing beside the packer
// (cmake/content_alone.cmake), so they take the build's jobs rather than adding to them.
void SetWorkers(size_t count);
// Runs job(0) to job(count - 1) on several threads, and throws the first failure in that order.
void InParallel(size_t count, const std::function<void(size_t)>& job);

}  // namespace Hearth::Pack
