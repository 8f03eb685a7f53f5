/*
 * Derives both clocks from counted frames: FrameClock::Step advances the two counters, and
 * WallClock adds its own count to the time given to Set.
 */
#include "engine/time/clocks.h"

#include "engine/core/singleton.h"

namespace Hearth::Engine {
namespace {

struct VirtualTime {
  static constexpr bool OutlivesReset = true;

  std::optional<DateTime> Start;
  int64_t FramesSinceStart = 0;
};

struct FrameCounter {
  int64_t Count = 0;
};

}  // namespace

DateTime WallClock::Now() {
  const auto& time = Singleton::Of<VirtualTime>();
  if (!time.Start) return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
  // Multiplying before dividing keeps the rounding from adding up: one frame gives 16 ms, but 60
  // give exactly 1000.
  return *time.Start + TimeSpan(std::chrono::seconds(time.FramesSinceStart)) / FrameClock::StepsPerSecond;
}

void WallClock::Set(DateTime time) { Singleton::Of<VirtualTime>() = {.Start = time}; }

int64_t FrameClock::FrameCount() { return Singleton::Of<FrameCounter>().Count; }

// At 0.2 a frame this gives 4, since 8 frames would move 1.6.
int FrameClock::StepFrames(double movePerFrame) {
  int frames = 1;
  while (frames < MaxStepFrames && movePerFrame * frames * 2 <= LongestStep) frames *= 2;
  return frames;
}

void FrameClock::Step() {
  ++Singleton::Of<FrameCounter>().Count;
  ++Singleton::Of<VirtualTime>().FramesSinceStart;
}

}  // namespace Hearth::Engine
