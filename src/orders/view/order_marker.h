// The bubble over the order board and the merchants: a ring of progress, and whether an order can be filled now.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

class OrderMarker : public Widget {
 public:
  void Show(float progress, bool isAvailable);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _notificationFill;
  Ref<Node> _iconAvailable, _iconUnavailable;
};

}  // namespace Game::Scripts::UI
