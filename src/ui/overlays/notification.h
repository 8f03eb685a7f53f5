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
  // Moves it on, out of the way of a newer toast; it keeps going that way as it leaves.
  void Lift(float height);

 private:
  void Bind(Binder& bind) override;
  void StandClearOfQuestion();
  void Place();

  Ref<Label> _text;
  // Where it holds, and +1 or -1 for the way in which it makes room and leaves: up from the middle of the screen, or
  // away from the frame of a question that it must not cover.
  float _base = 0, _away = 1;
  float _lift = 0, _rise = 0;
};

}  // namespace Game::Scripts
