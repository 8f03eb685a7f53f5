// Children: "scroller", "arrow_left" and "arrow_right".
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

class ScrollArrows : public Widget {
 private:
  void Bind(Binder& bind) override;
  void LateUpdate() override;

  Ref<ScrollView> _scroller;
  Ref<Node> _arrowLeft, _arrowRight;
};

}  // namespace Game::Scripts::UI
