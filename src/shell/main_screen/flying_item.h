// One pooled reward icon in flight over the interface.
#pragma once

#include <functional>

#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

// It returns to its pool on landing, just before `onLanded` runs.
class FlyingItem : public Widget {
 public:
  static constexpr char Address[] = "fly_item";

  // In screen units. A staged icon bursts aside and hangs for a moment before it leaves.
  void Fly(const Resource& resource, Vec2 from, Vec2 to, int flyingStyle, std::function<void()> onLanded);

 private:
  Tween FlyStaged(Vec2 from, Vec2 to);
  Tween FlyDirect(Vec2 from, Vec2 to);
};

}  // namespace Game::Scripts::UI
