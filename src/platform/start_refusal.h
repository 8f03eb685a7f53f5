// Why the game cannot start on its data folder. It is a ServiceError, so whoever knows only those still reports it;
// the game shows it in its window, in the player's language, until the player closes it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/service_error.h"

namespace Hearth::Platform {

class StartRefusal : public ServiceError {
 public:
  enum class Reason {
    // A database that cannot be read, or is empty although the game made it.
    Damaged,
    // A database or settings file written by a newer version of the game.
    Newer,
    // The disk or the folder does not let the game write.
    ReadOnly,
    // settings.json cannot be read.
    Settings,
    // Another game has the data folder open.
    InUse,
    // The save opened, but its documents are missing or of the wrong shape.
    DamagedSave,
    // A file stands where the data folder, or a folder above it, should be.
    NotAFolder,
    // The data folder, or a folder above it, is a link to a folder that is missing, as on a disk that is not there.
    LinkToNothing,
    // The data folder's path is longer than the database can take, and the system offers no shorter name for it.
    TooLong,
  };

  // The message is "path: detail", as every storage failure names its file.
  StartRefusal(Reason reason, std::filesystem::path path, const std::string& detail);

  Reason Why;
  std::filesystem::path Path;
  std::string Detail;
};

// For a fault that is only found once the game runs, such as a save whose documents are damaged. The game stops
// where it is and shows the refusal instead. The first one counts.
void RefuseStart(StartRefusal refusal);
// The refusal since the last call, if any.
std::optional<StartRefusal> TakeStartRefusal();
// The data folder of the run, for as long as it is open: a refusal that names a file of it by its name alone names it
// where it is, as the player is shown it, in the log too. Empty, the names stay as they are.
void SetRefusedFolder(std::filesystem::path folder);

}  // namespace Hearth::Platform
