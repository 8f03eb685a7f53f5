// Ignores the server's time, or reads it again.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts {

class CheatTime : public Widget {
  void Bind(Binder& bind) override;
  void OnStart() override;

  Ref<Toggle> _toggle;
};

}  // namespace Game::Scripts
