// Every outside service, run on this machine. The bundle holds what outlasts one run of the game, so a restart is
// Singleton::Reset() followed by another Provide().
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/local/conditions.h"
#include "platform/local/server/server_documents.h"
#include "platform/local/storage/data_folder.h"
#include "platform/local/storage/event_journal.h"

namespace Hearth::Platform {

class LocalServices {
  // First, so that a second game is refused before it touches a file.
  GameLock _lock;

 public:
  // With no directory everything is in memory. A folder that is damaged, too new or in use by another game is a
  // ServiceError that names the file.
  explicit LocalServices(const std::filesystem::path& directory = {});
  ~LocalServices();

  // Makes every interface of src/platform available through Singleton::Of. Reset the singletons before freeing this.
  void Provide();

  DataFolder Folder;
  ServerDocuments Documents;
  EventJournal Journal;
  Conditions Switches;

  // Taken by Provide.
  std::string AppVersion;
  // Hands a checked web link to the desktop. Unset, links are only written to the journal.
  std::function<void(const std::string&)> OpenUrl;
};

}  // namespace Hearth::Platform
