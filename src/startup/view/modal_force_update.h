// Tells the player that there is a newer version. Only an update that may wait can be put off.
#pragma once

#include "ui/modals/game_modal.h"

namespace Game::Scripts {

class ModalForceUpdate : public Modal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  Task<> OnClickLater();

  Ref<Label> _content;
  Ref<Button> _buttonUpdate, _buttonLater;
};

}  // namespace Game::Scripts
