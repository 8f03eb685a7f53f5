// A movement that a template gives a node for as long as it shows, such as turning rays or a bobbing arrow.
#pragma once

#include "engine/scene/node.h"

namespace Hearth::Engine {

// Attributes: spin (degrees a second), bob ("x y" to either side), pulse (share of its size), period (seconds).
class IdleMotion : public Component {
 public:
  // What the pulse scales the node by now.
  float PulseScale() const { return 1 + _pulse * _wave; }

 private:
  void Read(const Attributes& read) override;
  void Update() override;

  float _spin = 0;
  Vec2 _bob{0};
  float _pulse = 0;
  float _period = 1.2f;
  int64_t _frames = 0;
  float _wave = 0;
};

}  // namespace Hearth::Engine
