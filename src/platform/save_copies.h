// The copies of the save that a damaged one is put back from, as far as the game tells the player of them.
#pragma once

#include <optional>
#include <string>

namespace Hearth::Platform {

class SaveCopies {
 public:
  virtual ~SaveCopies() = default;

  // Why the last copy that was due could not be made, as where its folder cannot be written or the disk lacks room,
  // until one is; none while they are made. Read on the game's thread, at any time.
  virtual std::optional<std::string> Failure() = 0;
};

}  // namespace Hearth::Platform
