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

  // A slow motion is shown in steps: it runs on at its own speed, and only every few frames is the picture brought to
  // where it has got to. The frames from one step to the next are the largest power of two, at most `MaxStepFrames`,
  // over which a motion of `movePerFrame` moves at most `LongestStep` (pixels, or levels of a colour), and the steps
  // fall on the frames whose count they divide, so that motions as slow as one another step together and the frames
  // in between change nothing.
  static constexpr int MaxStepFrames = 16;
  static constexpr double LongestStep = 1.25;
  static int StepFrames(double movePerFrame);
  // Whether a motion stepping every `frames` frames is brought up to date in this one.
  static bool IsStep(int frames) { return FrameCount() % frames == 0; }
};

}  // namespace Hearth::Engine
