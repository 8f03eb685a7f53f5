// The load's check of a save that the game has not opened, as the one that a backup is made of: a copy is made only of
// a save that the load would take, so that none that it would refuse is counted among the good ones.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/documents/value.h"

namespace Hearth::Platform {

// What a save's files hold for the load, as read from them.
struct StoredSave {
  // Every document, by collection and then id.
  std::map<std::string, std::map<std::string, Value>> Documents;
  // The device's copies of the player's components, as stored under their names.
  std::map<std::string, std::string> DeviceCopies;
};

// Why the load would refuse the save, or none.
using SaveCheck = std::function<std::optional<std::string>(const StoredSave& save)>;

// The game's own, until the game is torn down; without one, a backup is checked for what its files hold alone: sound
// pages and texts that can be read. Both are called on the game's thread.
void CheckSavesWith(SaveCheck check);
const SaveCheck& SavesCheck();

}  // namespace Hearth::Platform
