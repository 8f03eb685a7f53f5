// Gives decorations.
#pragma once

#include "startup/view/cheats/cheat_tool.h"

namespace Game::Scripts {

class CheatBuilding : public CheatTool {
  void Bind(Binder& bind) override;
};

}  // namespace Game::Scripts
