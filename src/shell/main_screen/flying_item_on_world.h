// One pooled reward icon in flight across the island.
#pragma once

#include <functional>

#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

class FlyingItemOnWorld : public Component {
 public:
  static constexpr char Address[] = "fly_item_on_world";

  void Fly(const Resource& resource, Vec2 from, Vec2 to, std::function<void()> onLanded);
};

}  // namespace Game::Scripts::UI
