// Opened from the profile in its place, and returns to it. It has no content of its own.
#pragma once

#include "ui/modals/game_modal.h"

namespace Game::Scripts {

class ModalBadges : public GameModal {
 public:
  void OnClickClose() override;
};

}  // namespace Game::Scripts
