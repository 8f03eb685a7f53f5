/*
 * File and thread helpers for the content build. Files are written beside their target and renamed
 * into place, and the cache builds on that: a file that exists under its hash is complete and is
 * not made again. InParallel shares out numbered jobs among threads, as many as SetWorkers last
 * allowed.
 */
#include "pack_folders.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/content.h"
#include "engine/core/words.h"

namespace Hearth::Pack {
namespace {

// Raise it when the same source must give a different result.
constexpr int CacheVersion = 1;

}  // namespace

// The length and the version stand beside the hash, so texts of different length never share a
// name, and raising the version leaves old entries unused.
std::string Hash(std::string_view bytes) {
  return fmt::format("{:016x}-{}-{}", std::hash<std::string_view>()(bytes), bytes.size(), CacheVersion);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  // The thread's id keeps two writers of one path from sharing a partial file. It lies in the
  // target's own folder, so the rename stays within one file system.
  const fs::path partial = fmt::format("{}.{}.partial", path.string(), gettid());
  if (!std::ofstream(partial, std::ios::binary).write(bytes.data(), bytes.size()).flush()) {
    throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
  }
  fs::rename(partial, path);
}

void UpdateFile(const fs::path& path, std::string_view bytes) {
  if (!fs::exists(path) || Engine::ReadFile(path) != bytes) WriteFile(path, bytes);
}

// `source` must name everything that changes the result, since nothing else is compared. Two
// callers may both find the file absent and both make it; the later rename replaces the earlier
// file.
fs::path Cached(const Folders& folders, std::string_view source, const std::function<std::string()>& make) {
  fs::path path = folders.Cache / Hash(source);
  if (!fs::exists(path)) WriteFile(path, make());
  return path;
}

// Paths are compared as spelled, so `kept` must spell them as ListFiles does for this folder.
void RemoveOthers(const fs::path& folder, const std::set<fs::path>& kept) {
  for (const fs::path& path : Engine::ListFiles(folder)) {
    if (!kept.contains(path)) fs::remove(path);
  }
}

namespace {

size_t Workers = std::max(1u, std::thread::hardware_concurrency());

}  // namespace

void SetWorkers(size_t count) { Workers = std::max<size_t>(count, 1); }

void InParallel(size_t count, const std::function<void(size_t)>& job) {
  std::vector<std::exception_ptr> failures(count);
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    // Each index is claimed once, so each failure slot has a single writer and needs no lock. A
    // failed job does not stop the others.
    for (size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> workers;
  // Starts at 1 because the calling thread works too: 3 jobs with 8 workers start 2 threads.
  for (size_t i = 1; i < std::min(count, Workers); ++i) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
  for (const auto& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace Hearth::Pack
