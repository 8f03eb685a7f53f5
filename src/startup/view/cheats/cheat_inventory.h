// Gives items and money, and sets the level and the experience.
#pragma once

#include "startup/view/cheats/cheat_tool.h"

namespace Game::Scripts {

class CheatInventory : public CheatTool {
  void Bind(Binder& bind) override;
};

}  // namespace Game::Scripts
