// Children: "arrow_left", "arrow_right" and the list, named "scroller" or else the first beneath.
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
