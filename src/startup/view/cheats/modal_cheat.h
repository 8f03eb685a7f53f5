// The developer's panel, which the main screen offers only with --dev: small tools that set the player's state
// directly.
#pragma once

#include "ui/modals/game_modal.h"

namespace Game::Scripts {

class ModalCheat : public GameModal {
 public:
  void WillPopExit(const Arguments& popArgs) override;
};

// The panel and its tools.
void RegisterCheatViews();

}  // namespace Game::Scripts
