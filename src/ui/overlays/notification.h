// One toast: a short message that fades in over the interface, holds, and floats away.
#pragma once

#include <string>
#include "ui/view_fwd.h"

namespace Game::Scripts {

class Notification : public Widget {
 public:
  static constexpr char Address[] = "notification";
  static constexpr float DURATION_FADE_IN = 0.2f;

  void Show(std::string content, float duration);

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _text;
};

}  // namespace Game::Scripts
