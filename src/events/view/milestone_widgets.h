// What the milestone bars share: the gift box, and the arrows that say a row goes on.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

enum class GiftState { Closed, Claimable, Open };

class GiftView : public Widget {
 public:
  // The more rewards, the grander the box.
  void Show(size_t rewardCount, GiftState state);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> _box;
  Ref<Node> _glow, _alert, _tick;
};

// Children: "scroller", "arrow_left" and "arrow_right".
class ScrollArrows : public Widget {
 private:
  void Bind(Binder& bind) override;
  void LateUpdate() override;

  Ref<ScrollView> _scroller;
  Ref<Node> _arrowLeft, _arrowRight;
};

}  // namespace Game::Scripts::UI
