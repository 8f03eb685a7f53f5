/*
 * Decides, from switches set beforehand, whether and when a local service's call fails, with
 * counters that the queries use up.
 */
#include "platform/local/conditions.h"

#include "engine/core/log.h"
#include "platform/service_error.h"

namespace Hearth::Platform {

bool Conditions::TakeFailure(Service service) {
  int& remaining = _failures[service];
  if (remaining <= 0) return false;
  --remaining;
  return true;
}

bool Conditions::TakeLostReply(Service service) {
  // After LoseReplies(service, 1, 2) the first two calls give false, the third true, and later
  // ones false.
  auto& [passing, lost] = _lostReplies[service];
  if (passing > 0) {
    --passing;
    return false;
  }
  if (lost <= 0) return false;
  --lost;
  return true;
}

Engine::Wait Conditions::Latency(Service service) const {
  const auto delay = _delays.find(service);
  return delay != _delays.end() && delay->second > 0 ? Engine::Delay(delay->second) : Engine::NextFrame();
}

Engine::Task<> Conditions::Reach(Service service) {
  // Settled before the wait, so a change during the delay does not matter; being offline uses up
  // no failure.
  const char* failure = IsOffline ? "No connection" : TakeFailure(service) ? "The service failed" : nullptr;
  co_await Latency(service);
  if (failure) throw ServiceError(failure);
}

Engine::Task<bool> AnswerOr(bool fallback, Engine::Task<bool> question) {
  try {
    co_return co_await question;
  } catch (const Engine::Cancelled&) {
    Engine::Log::Info("A service's view closed without an answer");
  } catch (const std::exception& failure) {
    Engine::Log::Exception(failure);
  }
  co_return fallback;
}

}  // namespace Hearth::Platform
