// The overlay that says the game is loading.
#pragma once

#include "engine/navigation/panel.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

class ActivityLoading : public Panel {
 public:
  static constexpr char Address[] = "activity_loading";

  void WillPushEnter() override;

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _textLoading;
};

}  // namespace Game::Scripts
