// Owns the running coroutines and resumes the waiting ones once a frame.
#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/task/task.h"

namespace Hearth::Engine {

class Scheduler {
 public:
  ~Scheduler() { OnTeardown(); }

  // Begins a frame: steps the frame clock, then runs what was posted and resumes the waits that are over, in the
  // order in which they began.
  static void Step();
  // Steps for that much frame time.
  static void Run(double seconds);
  // Runs `action` at the start of the next frame.
  static void Post(std::function<void()> action);

  static size_t RunningTaskCount();

  // Destroys every task where it stands, without resuming it.
  void OnTeardown();

 private:
  friend class Wait;
  friend class Detail::PromiseBase;

  struct Waiter {
    std::weak_ptr<Detail::Coroutine> Awaiter;
    // Lives in the awaiter's frame.
    Wait* Condition;
  };

  void ResumeWaiters();

  std::list<std::shared_ptr<Detail::Coroutine>> _coroutines;
  std::vector<Waiter> _waiters;
  std::vector<std::function<void()>> _posted;
};

}  // namespace Hearth::Engine
