// Opens the advert network's own debugging screen.
#pragma once

#include "startup/view/cheats/cheat_tool.h"

namespace Game::Scripts {

class CheatAds : public CheatTool {
  void Bind(Binder& bind) override;
};

}  // namespace Game::Scripts
