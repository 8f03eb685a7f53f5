// backups/ in the data folder: whole copies of both databases, made after a save pass that went well. The newest few
// are kept; a damaged save can be put back from one, and what it replaces is kept beside it.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/time/date_time.h"

namespace Hearth::Platform {

class Database;

struct BackupCopy {
  std::filesystem::path Folder;
  // The later, the higher.
  long long Number = 0;
  // When it was made, by the game's clock.
  Engine::DateTime Time;
};

class Backups {
 public:
  static constexpr int Kept = 3;
  // Between two copies of one run. The first pass of a run always makes one.
  static constexpr auto Interval = std::chrono::minutes(10);

  // Nothing is kept for an empty directory.
  explicit Backups(std::filesystem::path dataDirectory) : _directory(std::move(dataDirectory)) {}
  Backups(const Backups&) = delete;
  Backups& operator=(const Backups&) = delete;
  ~Backups() { Wait(); }

  // The newest first. A copy that a crash left half made is not one.
  std::vector<BackupCopy> List() const;
  // The newest copy whose two files open whole. Those passed over are logged and kept as they are.
  std::optional<BackupCopy> Newest() const;

  // Copies both databases if one is due, and then lets the oldest copies go, on a thread of its own so that no frame
  // waits for it. Returns whether one was due. A copy that failed is logged at the next call.
  bool AfterPass(const Database& online, const Database& device, Engine::DateTime now);
  // Until the copy under way is made.
  void Wait();

  // Puts the copy in place of online.db and device.db. The files that it replaces, with their journals, are renamed
  // to *.replaced-N, and nothing is deleted. The databases must not be open.
  void Restore(const BackupCopy& copy) const;

 private:
  void Copy(std::filesystem::path online, std::filesystem::path device, Engine::DateTime now);

  std::filesystem::path _directory;
  std::optional<Engine::DateTime> _lastCopy;
  std::thread _copying;
  std::mutex _mutex;
  std::optional<std::string> _failure;
};

}  // namespace Hearth::Platform
