// Every outside service, run on this machine. The bundle holds what outlasts one run of the game, so a restart is
// Singleton::Reset() followed by another Provide().
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/local/conditions.h"
#include "platform/local/server/server_documents.h"
#include "platform/local/storage/data_folder.h"
#include "platform/local/storage/event_journal.h"

namespace Hearth::Platform {

class LocalServices {
 public:
  // game.log in the folder, for as long as it lives; nothing in memory. Also held while a backup is put back, when the
  // folder is closed.
  struct LogFile {
    explicit LogFile(const std::filesystem::path& directory);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    const bool IsInFolder;
  };

 private:
  // First, so that a second game is refused before it touches a file.
  GameLock _lock;
  // Open before the databases, so that it holds what the start finds damaged in them.
  LogFile _logFile;
  // Whether online.db is made by this start.
  bool _isNewSave;

 public:
  // With no directory everything is in memory. A folder that is damaged, too new or in use by another game is a
  // ServiceError that names the file.
  explicit LocalServices(const std::filesystem::path& directory = {});
  ~LocalServices();

  // Makes every interface of src/platform available through Singleton::Of. Reset the singletons before freeing this.
  void Provide();
  // After the last save of a run, as the game quits: waits for the checkpoints, and returns why what the player did
  // last may not be on the disk, naming the file and the cause, or none where it is. Forgets a failed commit, which is
  // this run's.
  std::optional<std::string> FinishSaving();

  DataFolder Folder;
  ServerDocuments Documents;
  EventJournal Journal;
  Conditions Switches;

  // The store's own record of its payments, outside the data folder (LocalStore::RecordPath), so that a copy of the
  // save put back leaves it as it is. Opened with the folder, before the save can be refused and a backup put back, and
  // else as the store first connects.
  std::optional<Database> StoreLedger;

  // How the last commit that had writes failed, until one is made. Kept here, since a quit ends the run before the
  // pass that made it hears how it went.
  std::optional<std::string> CommitFailure;

  // Taken by Provide.
  std::string AppVersion;
  // Hands a checked web link to the desktop. Unset, links are only written to the journal.
  std::function<void(const std::string&)> OpenUrl;
};

}  // namespace Hearth::Platform
