// The folder in which one install keeps everything: its settings and its two databases.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/local/storage/backups.h"
#include "platform/local/storage/database.h"
#include "platform/local/storage/settings_file.h"

namespace Hearth::Platform {

// $XDG_DATA_HOME/hearth-journal.
std::filesystem::path DefaultDataDirectory();
// $XDG_STATE_HOME/hearth-journal: what this install keeps of its own, outside every data folder, so that a copy of a
// folder neither takes it along nor brings an older one back. A ServiceError where there is no home folder.
std::filesystem::path DefaultStateDirectory();

// Any number of processes may have the same folder open.
struct DataFolder {
  // Creates what is missing, readable by its owner only. An empty path keeps everything in memory. A folder that cannot
  // be used is a StartRefusal.
  explicit DataFolder(const std::filesystem::path& directory);

  // Empty in memory.
  std::filesystem::path PathOf(const char* file) const { return Directory.empty() ? Directory : Directory / file; }

  const std::filesystem::path Directory;
  Backups Copies;
  SettingsFile Settings;
  Database Online;
  Database OnDevice;
};

// The language that the player chose, as device.db holds it, for a start that cannot open the folder. Read without
// changing anything; none where device.db cannot be read.
std::optional<std::string> RememberedLanguage(const std::filesystem::path& directory);

// Keeps a second game out of a data folder for as long as it lives. The system lets go of it if the process dies.
class GameLock {
 public:
  explicit GameLock(const std::filesystem::path& directory);
  GameLock(const GameLock&) = delete;
  GameLock& operator=(const GameLock&) = delete;
  ~GameLock();

 private:
  int _handle = -1;
};

}  // namespace Hearth::Platform
