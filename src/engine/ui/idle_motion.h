// A movement that a template gives a node for as long as it shows, such as turning rays or a bobbing arrow.
#pragma once

#include "engine/scene/node.h"

namespace Hearth::Engine {

// Attributes: spin (degrees a second), bob ("x y" to either side), pulse (share of its size), period (seconds).
//
// The turn, and the bob and pulse, are each shown in steps (`FrameClock::StepFrames`) of about a pixel at the farthest
// corner of what the subtree draws, where it lies on the screen: a little beyond its ink, where it has an outline.
class IdleMotion : public Component {
 public:
  // What the pulse scales the node by now.
  float PulseScale() const { return 1 + _pulse * _wave; }

 private:
  void Read(const Attributes& read) override;
  void Update() override;

  // How far the farthest point of what the subtree draws lies from the node's origin, and the pixels of the screen
  // to a unit of its parent.
  std::pair<double, double> ReachOnScreen() const;

  float _spin = 0;
  Vec2 _bob{0};
  float _pulse = 0;
  float _period = 1.2f;
  int64_t _frames = 0;
  // Degrees turned since the last step, not yet shown.
  double _unshownTurn = 0;
  // The wave shown, from -1 to 1.
  float _wave = 0;
};

}  // namespace Hearth::Engine
