// settings.json: what an operator configures for one install.
#pragma once

#include <filesystem>
#include <string>

#include "platform/remote_config.h"
#include "platform/service_settings.h"

namespace Hearth::Platform {

struct SettingsFile {
  // The defaults, with signing keys that no other install has.
  static SettingsFile Generate();
  // Creates the file, readable by its owner only, if there is none. One that is damaged or from a newer version is a
  // ServiceError that names the file and quotes nothing from it.
  static SettingsFile Open(const std::filesystem::path& path);

  ServiceSettings Services;
  ConfigValues RemoteValues;
  // Also the name that a new player starts with. Empty, such a player has no name until they choose one, and the game
  // shows its own name for a farmer in its place, in the player's language.
  std::string DeviceName;
};

}  // namespace Hearth::Platform
