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
  const std::string& Text() const;
  // Moves it up, out of the way of a newer toast; it keeps rising from there as it leaves.
  void Lift(float height);

 private:
  void Bind(Binder& bind) override;
  void Place();

  Ref<Label> _text;
  float _lift = 0, _rise = 0;
};

}  // namespace Game::Scripts
