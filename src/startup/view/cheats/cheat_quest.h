// Completes a quest.
#pragma once

#include "startup/view/cheats/cheat_tool.h"

namespace Game::Scripts {

class CheatQuest : public CheatTool {
  void Bind(Binder& bind) override;
};

}  // namespace Game::Scripts
