// Tells a modal of the drags on its list.
#pragma once

#include <functional>
#include "engine/ui/pointer_area.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

// Sits on a list's node and hears the same drags as the list.
class ScrollDragChecker : public PointerArea {
 public:
  using DragCallback = std::function<void(const Touch&)>;

  void InitCallback(DragCallback onBeginDrag, DragCallback onDrag, DragCallback onEndDrag);
};

}  // namespace Game::Scripts
