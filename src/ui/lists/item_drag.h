// Dragging an item out of a list. The list's checker tells its modal of each drag; once the modal sees that the finger
// is leaving the list, it shows the drag icon and calls its TakeOver.
#pragma once

#include <functional>

#include "engine/ui/pointer_handler.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

// An Image that follows the finger above the modals, and goes back to its place on release.
class ItemDragEventTrigger : public PointerHandler {
 public:
  static constexpr Vec2 s_viewport{150};

  bool isDragging = false;
  // On the press, and on a release that ends a drag.
  std::function<void()> onChose, onStart;

  Hearth::Engine::Image& Image() const;
  // Shows the icon under the finger, and takes the gesture from whatever had it.
  void TakeOver();

  bool TakesDrag(const Touch&) const override { return true; }
  void OnPointerDown(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;
  void OnPointerUp(const Touch& touch) override;

 protected:
  void OnCreate() override { _cacheParent = GetNode().Parent(); }
  void GoBack();

 private:
  void LateUpdate() override;
  void Follow(Vec2 screenPoint);

  Ref<Node> _cacheParent;
};

}  // namespace Game::Scripts
