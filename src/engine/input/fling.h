// The speed with which a finger leaves the glass: the way that it went over the last few steps. A finger that rests
// that long before it lifts flings nothing, however fast it moved before.
#pragma once

#include <array>

#include "engine/time/clocks.h"

namespace Hearth::Engine {

template <class Value>
class Fling {
 public:
  // As if it had rested there.
  void Reset(Value at) {
    _samples.fill(at);
    _latest = 0;
  }
  // Once a step.
  void Sample(Value at) {
    _latest = (_latest + 1) % _samples.size();
    _samples[_latest] = at;
  }
  // Units a second.
  Value Velocity() const {
    return (_samples[_latest] - _samples[(_latest + 1) % _samples.size()]) / (Steps * FrameClock::StepSeconds);
  }

 private:
  static constexpr int Steps = 4;

  std::array<Value, Steps + 1> _samples{};
  size_t _latest = 0;
};

}  // namespace Hearth::Engine
