// The place at which a dragged item is aimed. It tells whoever cares when the finger comes over it and leaves it.
#pragma once

#include "engine/ui/pointer_handler.h"
#include "foundation/prelude.h"

namespace Game::Scripts {

// Nothing tells of a drag's beginning; its value stays taken.
enum class ItemDragEventType { OnDragBegin = 0, OnDragEnter = 1, OnPointerUp = 2 };

namespace ItemDragSignals {
inline constexpr Channel<bool> OnDragEnter{ItemDragEventType::OnDragEnter};
// The item that was let go.
inline constexpr Channel<int> OnPointerUp{ItemDragEventType::OnPointerUp};
}  // namespace ItemDragSignals

class DropArea : public PointerHandler {
 public:
  bool TakesPress() const override { return false; }
  void OnPointerEnter(const Touch&) override { VodeMessenger::Publish(ItemDragSignals::OnDragEnter, true); }
  void OnPointerExit(const Touch&) override { VodeMessenger::Publish(ItemDragSignals::OnDragEnter, false); }
};

}  // namespace Game::Scripts
