#include "engine/host/frame_loop.h"

#include <chrono>
#include <thread>

#include "engine/core/singleton.h"
#include "engine/host/window.h"
#include "engine/scene/scene.h"
#include "engine/time/clocks.h"

namespace Hearth::Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto StepTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / FrameClock::StepsPerSecond;
// After a longer stall the lost time is dropped, or catching up would stall the next picture too.
constexpr int MaxStepsPerPicture = 6;
constexpr std::chrono::milliseconds PausedPollTime(50);
// Ten pictures a second while another window has the focus.
constexpr std::chrono::milliseconds UnfocusedPictureTime(100);

struct QuitRequest {};

}  // namespace

void RequestQuit() { Singleton::Of<QuitRequest>(); }

bool IsQuitRequested() { return Singleton::Find<QuitRequest>() != nullptr; }

void RunFrameLoop(Window& window, const std::function<void(bool)>& onPause, const std::function<void()>& afterSteps) {
  bool isPaused = false;
  auto due = Clock::now();
  Clock::time_point shownAt;
  while (!window.IsAskedToQuit() && !IsQuitRequested()) {
    std::this_thread::sleep_until(due);
    window.PollEvents();
    if (isPaused != window.IsMinimised()) onPause(isPaused = !isPaused);
    const auto now = Clock::now();
    if (isPaused) {
      due = now + PausedPollTime;
      continue;
    }
    due = std::max(due, now - (MaxStepsPerPicture - 1) * StepTime);
    for (; due <= now; due += StepTime) Scene::Step();
    if (afterSteps) afterSteps();
    // The steps keep their pace whether or not the picture is drawn.
    if (!window.HasFocus() && now - shownAt < UnfocusedPictureTime) continue;
    shownAt = now;
    window.Show();
  }
}

}  // namespace Hearth::Engine
