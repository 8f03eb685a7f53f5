/*
 * Carries results and failures from a coroutine to those awaiting it. Begin registers a coroutine
 * with the scheduler, and Finish removes it, frees its frame and completes its Outcome, which
 * resumes the awaiters at once. A Wait is polled by the scheduler instead. Exceptions are stored
 * on the way and thrown again inside the awaiting coroutine.
 */
#include "engine/task/task.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/singleton.h"
#include "engine/task/scheduler.h"
#include "engine/time/clocks.h"

namespace Hearth::Engine {
namespace Detail {

Outcome::~Outcome() {
  if (!_failure || _isFailureSeen) return;
  try {
    std::rethrow_exception(_failure);
  } catch (const std::exception& exception) {
    Log::Exception(exception);
  } catch (const Cancelled&) {
  }
}

void Outcome::RethrowFailure() {
  _isFailureSeen = true;
  if (_failure) std::rethrow_exception(_failure);
}

void Outcome::Complete() {
  // Set before anyone resumes, so an awaiter that looks at the task again finds it finished.
  _isCompleted = true;
  for (const auto& awaiter : std::exchange(_awaiters, {})) {
    if (const auto coroutine = awaiter.lock()) coroutine->Handle.resume();
  }
}

void CancelLater(std::shared_ptr<Outcome> outcome) {
  if (!Singleton::Find<Scheduler>()) return;
  // Posted because this is called from a destructor, where resuming awaiters would run their code
  // in the middle of it. The action keeps the outcome alive until then.
  Scheduler::Post([outcome = std::move(outcome)] {
    outcome->SetFailure(std::make_exception_ptr(Cancelled{}));
    outcome->Complete();
  });
}

void PromiseBase::Begin(std::coroutine_handle<> handle, std::shared_ptr<Outcome> outcome) {
  auto& coroutines = Singleton::Of<Scheduler>()._coroutines;
  auto self = std::make_shared<Coroutine>(Coroutine{handle, _owner ? _owner->weak_from_this().lock() : nullptr});
  // Finish erases by this position without a search; list iterators stay valid as other coroutines
  // come and go.
  self->Place = coroutines.insert(coroutines.end(), self);
  _self = self;
  _outcome = std::move(outcome);
}

void PromiseBase::unhandled_exception() {
  try {
    throw;
  } catch (const MissingReference&) {
    // A missing reference counts as cancellation only if the owner is gone. With a living owner it
    // is a real failure.
    _outcome->SetFailure(_self.lock()->IsOrphan() ? std::make_exception_ptr(Cancelled{}) : std::current_exception());
  } catch (...) {
    _outcome->SetFailure(std::current_exception());
  }
}

void PromiseBase::Finish() {
  // Destroying the frame destroys this promise too.
  const auto outcome = std::move(_outcome);
  // Keeps the record alive after it leaves the list, since its handle is still needed. The frame
  // goes before the awaiters resume, so its locals are already destroyed when they run.
  const auto self = _self.lock();
  Singleton::Of<Scheduler>()._coroutines.erase(self->Place);
  self->Handle.destroy();
  outcome->Complete();
}

}  // namespace Detail

bool Wait::Poll(const Detail::Coroutine* awaiter) {
  try {
    _token.ThrowIfCancelled();
    if (!_condition) return FrameClock::FrameCount() >= _dueFrame;
    // Tested before the condition, which may use the destroyed owner. The first poll, from
    // await_ready, has no awaiter to test.
    if (awaiter && awaiter->IsOrphan()) throw Cancelled{};
    return _condition();
  } catch (...) {
    // Kept for await_resume, so that it is thrown in the coroutine and not in the scheduler.
    _failure = std::current_exception();
    return true;
  }
}

void Wait::Suspend(std::weak_ptr<Detail::Coroutine> awaiter) {
  Singleton::Of<Scheduler>()._waiters.push_back({std::move(awaiter), this});
}

Wait Delay(double seconds, CancellationToken token) {
  // Without the allowance 0.1f, which is slightly more than a tenth, would take seven frames.
  constexpr double Allowance = 1e-3;
  // Zero seconds gives the ceiling of -0.001, which is 0 frames, so the wait is over without
  // suspending.
  return DelayFrames(CeilToInt(seconds * FrameClock::StepsPerSecond - Allowance), std::move(token));
}

Wait DelayFrames(int frames, CancellationToken token) {
  return {FrameClock::FrameCount() + frames, nullptr, std::move(token)};
}

Wait NextFrame(CancellationToken token) { return DelayFrames(1, std::move(token)); }

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
  return {0, std::move(condition), std::move(token)};
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr firstFailure;
  // The tasks are already running, so awaiting them in turn adds no time. The first failure is the
  // first in list order, not in time.
  for (const Task<>& task : tasks) {
    try {
      co_await task;
    } catch (const std::exception& exception) {
      if (firstFailure) {
        Log::Exception(exception);
      } else {
        firstFailure = std::current_exception();
      }
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

}  // namespace Hearth::Engine
