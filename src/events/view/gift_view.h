// The gift box of a milestone bar: closed, ready to be claimed, or open.
#pragma once

#include "events/view/milestone_widgets.h"

namespace Game::Scripts::UI {

class GiftView : public Widget {
 public:
  // The more rewards, the grander the box.
  void Show(size_t rewardCount, GiftState state);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _box;
  Ref<Node> _glow, _alert, _tick;
};

}  // namespace Game::Scripts::UI
