#include "engine/ui/idle_motion.h"

#include <numbers>

#include "engine/scene/attributes.h"
#include "engine/time/clocks.h"

namespace Hearth::Engine {

void IdleMotion::Read(const Attributes& read) {
  read(_spin, "spin");
  read(_bob, "bob");
  read(_pulse, "pulse");
  if (read(_period, "period") && _period <= 0) read.Refuse("period", "must be above 0");
}

// Applies only this frame's change, so that layout and tweens may move the node as well.
void IdleMotion::Update() {
  const double turns = ++_frames * static_cast<double>(FrameClock::DeltaTime()) / _period;
  const float before = std::exchange(_wave, static_cast<float>(std::sin(turns * 2 * std::numbers::pi)));
  Node& node = GetNode();
  node.SetLocalRotation(std::fmod(node.LocalRotation() + _spin * FrameClock::DeltaTime(), 360.0f));
  node.SetLocalPosition(node.LocalPosition() + _bob * (_wave - before));
  node.SetLocalScale(node.LocalScale() * (1 + _pulse * _wave) / (1 + _pulse * before));
}

}  // namespace Hearth::Engine
