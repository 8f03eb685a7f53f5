// The popup that shows a notice. UiExtension opens it.
#pragma once

#include "ui/modals/game_modal.h"

namespace Game::Scripts {

// Shows its first argument if that is a text.
class ModalNotification : public Modal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _content;
};

}  // namespace Game::Scripts
