// The untyped insides of Task: the coroutine's bookkeeping and the outcome that its awaiters share.
#pragma once

#include <coroutine>
#include <exception>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"

namespace Hearth::Engine::Detail {

// A coroutine that has not ended. The scheduler owns it; whatever will resume it holds it weakly.
struct Coroutine {
  std::coroutine_handle<> Handle;
  // Keeps the memory of the scene object whose member this is.
  std::shared_ptr<const Object> Owner;
  std::list<std::shared_ptr<Coroutine>>::iterator Place;

  bool IsOrphan() const { return Owner && Owner->IsDestroyed(); }
};

class Outcome {
 public:
  // Logs a failure that nobody awaited.
  ~Outcome();

  bool IsCompleted() const { return _isCompleted; }
  bool HasFailed() const { return _failure != nullptr; }
  void AddAwaiter(std::weak_ptr<Coroutine> awaiter) { _awaiters.push_back(std::move(awaiter)); }
  void RethrowFailure();

  void SetFailure(std::exception_ptr failure) { _failure = std::move(failure); }
  // Resumes the awaiters now, in the order in which they began to wait.
  void Complete();

 private:
  bool _isCompleted = false;
  bool _isFailureSeen = false;
  std::exception_ptr _failure;
  std::vector<std::weak_ptr<Coroutine>> _awaiters;
};

template <class T>
struct TypedOutcome : Outcome {
  std::optional<T> Value;
};
template <>
struct TypedOutcome<void> : Outcome {};

// Completes an outcome as cancelled on the next frame.
void CancelLater(std::shared_ptr<Outcome> outcome);

class PromiseBase {
 public:
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept { Promise->Finish(); }
    void await_resume() noexcept {}

    PromiseBase* Promise;
  };

  std::suspend_never initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {this}; }
  void unhandled_exception();

  const std::weak_ptr<Coroutine>& Self() const { return _self; }

 protected:
  void Begin(std::coroutine_handle<> handle, std::shared_ptr<Outcome> outcome);

  const Object* _owner = nullptr;
  std::shared_ptr<Outcome> _outcome;

 private:
  void Finish();

  std::weak_ptr<Coroutine> _self;
};

template <class T>
struct ValuePromise : PromiseBase {
  void return_value(T value) { static_cast<TypedOutcome<T>&>(*_outcome).Value.emplace(std::move(value)); }
};
template <>
struct ValuePromise<void> : PromiseBase {
  void return_void() {}
};

}  // namespace Hearth::Engine::Detail
