/*
 * Drives the coroutines from one Step per frame: the clock moves first, then posted actions run,
 * then finished waits resume. Lists are moved out before they are walked, because the code they
 * run may add to them.
 */
#include "engine/task/scheduler.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/singleton.h"
#include "engine/time/clocks.h"

namespace Hearth::Engine {

void Scheduler::Step() {
  auto& scheduler = Singleton::Of<Scheduler>();
  FrameClock::Step();
  // An action posted by one of these goes into the new list and runs next frame.
  for (const auto& action : std::exchange(scheduler._posted, {})) Log::Guard(action);
  scheduler.ResumeWaiters();
}

void Scheduler::Run(double seconds) {
  for (int frames = RoundToInt(seconds * FrameClock::StepsPerSecond); frames > 0; --frames) Step();
}

void Scheduler::Post(std::function<void()> action) { Singleton::Of<Scheduler>()._posted.push_back(std::move(action)); }

size_t Scheduler::RunningTaskCount() { return Singleton::Of<Scheduler>()._coroutines.size(); }

void Scheduler::ResumeWaiters() {
  std::vector<Waiter> waiting;
  for (Waiter& waiter : std::exchange(_waiters, {})) {
    const auto awaiter = waiter.Awaiter.lock();
    // A coroutine that is gone took its Condition with it, so this test must come before Poll.
    if (!awaiter) continue;
    if (waiter.Condition->Poll(awaiter.get())) {
      awaiter->Handle.resume();
    } else {
      waiting.push_back(std::move(waiter));
    }
  }
  // Waits begun during this pass are already in _waiters; the older ones go in front to keep the
  // order.
  _waiters.insert(_waiters.begin(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
}

void Scheduler::OnTeardown() {
  // The destructors that this runs may post, or complete something; with the whole list gone nothing can resume.
  while (!_coroutines.empty() || !_posted.empty()) {
    std::vector<Detail::Coroutine> ended;
    for (const auto& coroutine : std::exchange(_coroutines, {})) ended.push_back(std::move(*coroutine));
    for (const auto& coroutine : ended) coroutine.Handle.destroy();
    std::exchange(_posted, {}).clear();
  }
  _waiters.clear();
}

}  // namespace Hearth::Engine
