// The two clocks. Nothing else asks the system for the time, so a test or a scenario can own it.
#pragma once

#include <cstdint>

#include "engine/time/date_time.h"

namespace Hearth::Engine {

// The device's date and time: the system's until Set makes it virtual. A virtual clock moves with the frames, and
// keeps its time when the game restarts.
class WallClock {
 public:
  static DateTime Now();
  static void Set(DateTime time);
  static void Advance(TimeSpan span) { Set(Now() + span); }
};

// Time as the frames have seen it, in seconds since this run of the game began.
class FrameClock {
 public:
  static constexpr int StepsPerSecond = 60;
  static constexpr float StepSeconds = 1.0f / StepsPerSecond;

  static int64_t FrameCount();
  static double Time() { return static_cast<double>(FrameCount()) / StepsPerSecond; }
  static constexpr float DeltaTime() { return StepSeconds; }

  // Begins the next frame. Scheduler::Step calls it.
  static void Step();
};

}  // namespace Hearth::Engine
