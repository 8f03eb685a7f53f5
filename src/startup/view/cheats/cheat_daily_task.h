// Records an advert value and decides the player's segment anew.
#pragma once

#include "startup/view/cheats/cheat_tool.h"

namespace Game::Scripts {

class CheatDailyTask : public CheatTool {
  void Bind(Binder& bind) override;
};

}  // namespace Game::Scripts
