// Coroutines on the main thread. A task starts at once and runs to its first real wait; awaiting something that has
// finished never costs a frame. Dropping a task lets it run on, and a failure that nobody awaits is logged.
//
// A member coroutine of a scene object keeps that object's memory alive. Once the object is destroyed, a
// MissingReference or a pending WaitUntil ends the task quietly. Coroutines take their parameters by value and are
// never capturing lambdas.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/task/cancellation.h"
#include "engine/task/task_state.h"

namespace Hearth::Engine {

template <class T = void>
class Task {
 public:
  struct promise_type : Detail::ValuePromise<T> {
    promise_type() = default;
    template <class Self, class... Args>
      requires std::is_convertible_v<Self*, const Object*>
    explicit promise_type(Self& self, Args&...) {
      this->_owner = &self;
    }

    Task get_return_object() {
      auto outcome = std::make_shared<Detail::TypedOutcome<T>>();
      this->Begin(std::coroutine_handle<promise_type>::from_promise(*this), outcome);
      return Task(std::move(outcome));
    }
  };

  // A Task<> that has already finished.
  Task()
    requires std::is_void_v<T>
  = default;
  explicit Task(std::shared_ptr<Detail::TypedOutcome<T>> outcome) : _outcome(std::move(outcome)) {}

  bool IsCompleted() const { return !_outcome || _outcome->IsCompleted(); }
  // Ended by an exception or by cancellation.
  bool HasFailed() const { return IsCompleted() && _outcome && _outcome->HasFailed(); }

  // The value of a completed task, or its exception.
  T Result() const {
    if (!IsCompleted()) throw std::logic_error("The task has not completed");
    if (_outcome) _outcome->RethrowFailure();
    if constexpr (!std::is_void_v<T>) return *_outcome->Value;
  }

  // Says that the task is left to run on purpose.
  void Forget() const {}

  bool await_ready() const { return IsCompleted(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> awaiter) const {
    _outcome->AddAwaiter(awaiter.promise().Self());
  }
  T await_resume() const { return Result(); }

 private:
  std::shared_ptr<Detail::TypedOutcome<T>> _outcome;
};

// A task that is completed by hand; its awaiters resume inside the call that completes it. Copies share the task.
// When the last copy goes without an answer the task is cancelled, so that nothing waits for ever.
template <class T = void>
class CompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(_sender->Outcome); }
  bool IsCompleted() const { return _sender->Outcome->IsCompleted(); }

  // Only the first answer counts; each of these returns whether it was the first.
  template <class... Value>
  bool SetResult(Value&&... value) const {
    if (IsCompleted()) return false;
    if constexpr (!std::is_void_v<T>) _sender->Outcome->Value.emplace(std::forward<Value>(value)...);
    return Complete(nullptr);
  }
  template <class Exception>
  bool SetException(Exception exception) const {
    return !IsCompleted() && Complete(std::make_exception_ptr(std::move(exception)));
  }
  bool SetException(std::exception_ptr exception) const { return !IsCompleted() && Complete(std::move(exception)); }
  bool SetCancelled() const { return SetException(Cancelled{}); }

 private:
  struct Sender {
    ~Sender() {
      if (!Outcome->IsCompleted()) Detail::CancelLater(Outcome);
    }

    std::shared_ptr<Detail::TypedOutcome<T>> Outcome = std::make_shared<Detail::TypedOutcome<T>>();
  };

  bool Complete(std::exception_ptr failure) const {
    // An awaiter may destroy this source.
    const auto outcome = _sender->Outcome;
    outcome->SetFailure(std::move(failure));
    outcome->Complete();
    return true;
  }

  std::shared_ptr<Sender> _sender = std::make_shared<Sender>();
};

// Something to await that the scheduler tests once a frame.
class [[nodiscard]] Wait {
 public:
  Wait(int64_t dueFrame, std::function<bool()> condition, CancellationToken token)
      : _dueFrame(dueFrame), _condition(std::move(condition)), _token(std::move(token)) {}

  bool await_ready() { return Poll(nullptr); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> awaiter) {
    Suspend(awaiter.promise().Self());
  }
  void await_resume() const {
    if (_failure) std::rethrow_exception(_failure);
  }

  // Whether the wait is over, in success or failure.
  bool Poll(const Detail::Coroutine* awaiter);

 private:
  void Suspend(std::weak_ptr<Detail::Coroutine> awaiter);

  int64_t _dueFrame;
  std::function<bool()> _condition;
  CancellationToken _token;
  std::exception_ptr _failure;
};

// Frame time, counted from this call and rounded up to whole frames.
Wait Delay(double seconds, CancellationToken token = {});
Wait DelayFrames(int frames, CancellationToken token = {});
Wait NextFrame(CancellationToken token = {});
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});

// Ends when all have ended, with the first failure if there was one.
Task<> WhenAll(std::vector<Task<>> tasks);

// Anything that can be awaited, as a task without a value.
template <class Awaitable>
Task<> ToTask(Awaitable awaitable) {
  co_await awaitable;
}

template <class First, class Second, class... Rest>
Task<> WhenAll(First first, Second second, Rest... rest) {
  return WhenAll({ToTask(std::move(first)), ToTask(std::move(second)), ToTask(std::move(rest))...});
}

}  // namespace Hearth::Engine
