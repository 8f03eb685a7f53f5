// Ending a task early. A cancelled wait throws Cancelled, which unwinds the task and is never logged.
#pragma once

#include <memory>
#include <utility>

namespace Hearth::Engine {

// Not a std::exception, so that a handler meant for failures lets it through.
struct Cancelled {};

class CancellationToken {
 public:
  CancellationToken() = default;
  explicit CancellationToken(std::shared_ptr<const bool> flag) : _flag(std::move(flag)) {}

  bool IsCancelled() const { return _flag && *_flag; }
  void ThrowIfCancelled() const {
    if (IsCancelled()) throw Cancelled{};
  }

 private:
  std::shared_ptr<const bool> _flag;
};

class CancellationSource {
 public:
  CancellationToken Token() const { return CancellationToken(_flag); }
  bool IsCancelled() const { return *_flag; }
  void Cancel() { *_flag = true; }

  // Cancels the tokens given out so far and returns a fresh one.
  CancellationToken Restart() {
    Cancel();
    _flag = std::make_shared<bool>(false);
    return Token();
  }

 private:
  std::shared_ptr<bool> _flag = std::make_shared<bool>(false);
};

}  // namespace Hearth::Engine
