// Shows the device's copy of the save beside the cloud's, and lets the player choose which one to keep.
#pragma once

#include "kernel/domain/saving/player_load_result.h"
#include "player/view/save_summary_view.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts {

class ModalConflict : public GameModal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  void Select(bool isSelectDevice);

  Shared<PlayerLoadResult> _loadResult;
  Ref<SaveSummaryView> _device, _server;
  Ref<Button> _buttonDevice, _buttonServer;
};

}  // namespace Game::Scripts
