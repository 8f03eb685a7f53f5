/*
 * Swaps the listeners of each drag phase for the given callback, so repeated calls do not stack up
 * and an empty callback leaves its phase silent.
 */
#include "ui/lists/scroll_drag_checker.h"

namespace Game::Scripts {

void ScrollDragChecker::InitCallback(DragCallback onBeginDrag, DragCallback onDrag, DragCallback onEndDrag) {
  const auto replace = [](Listeners<const Touch&>& listeners, DragCallback callback) {
    listeners.Clear();
    if (callback) listeners.Add(std::move(callback));
  };
  replace(DragBegan, std::move(onBeginDrag));
  replace(Dragged, std::move(onDrag));
  replace(DragEnded, std::move(onEndDrag));
}

}  // namespace Game::Scripts
