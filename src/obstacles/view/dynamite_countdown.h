// The number over a lit dynamite, on a TextRenderer's node.
#pragma once

#include "buildings/view/placement/base_building_area.h"
#include "buildings/view/placement/hint_building_area.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/placed_goods.h"

namespace Hearth::Engine {
class TextRenderer;
}  // namespace Hearth::Engine

namespace Game::Scripts::Obstacles {

class DynamiteCountdown : public Component {
 public:
  static constexpr int COUNT_DOWN = 3;

  // Cancelled when the island is left; the saved state holds the blast already.
  Task<> Run();

 private:
  void Bind(Binder& bind) override;

  Ref<TextRenderer> _textCountDown;
};

}  // namespace Game::Scripts::Obstacles
