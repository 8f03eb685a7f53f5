// Applies the developer's cheats to the player.
#pragma once

namespace Com::Orvan::Vode::Cheat {

class ResourceCheatHandler {
 public:
  ResourceCheatHandler();
};

}  // namespace Com::Orvan::Vode::Cheat
