// The clouds that cover the screen while the game moves between scenes.
#pragma once

#include <vector>

#include "engine/navigation/panel.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

// Clouds that close over the screen from both sides. They begin open.
class CloudActivityLoading : public Panel {
 public:
  static constexpr char Address[] = "cloud_activity_loading";

  Task<> ToCloseAnimation();
  // Closed, and drifting.
  void ToIdleAnimation();
  Task<> ToOpenAnimation();
  // From the start of the closing until the idling. The opening must wait for that.
  bool IsClosedTransiting() const { return _isClosedTransiting; }

 private:
  struct Cloud {
    Ref<Rect> Box;
    Vec2 Rest;
  };

  void Bind(Binder& bind) override;
  void OnCreate() override;
  Task<> MoveTo(float cover);
  void SetCover(float cover);

  Ref<Image> _sky;
  Ref<Node> _cloudLayer;
  std::vector<Cloud> _clouds;
  float _cover = 0;
  Tween _move;
  bool _isClosedTransiting = false;
};

}  // namespace Game::Scripts
