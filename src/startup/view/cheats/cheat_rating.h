// Opens the rating modal.
#pragma once

#include "startup/view/cheats/cheat_tool.h"

namespace Game::Scripts {

class CheatRating : public CheatTool {
  void Bind(Binder& bind) override;
};

}  // namespace Game::Scripts
