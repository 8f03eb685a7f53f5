// The ring that spreads under each press, and then returns itself to the pool.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts {

class RippleItemView : public Widget {
 public:
  static constexpr char Address[] = "fx_ui_ripple";

  void Initialize(Vec2 screenPoint);
};

}  // namespace Game::Scripts
