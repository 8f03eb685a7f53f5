// The button that closes the modal that it is in.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts {

// Makes the Button on its node close the modal that it is in.
class CloseButton : public Widget {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnClick();

  Ref<Button> _button;
};

}  // namespace Game::Scripts
