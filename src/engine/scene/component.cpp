/*
 * Moves a component through its life: created once, enabled or disabled whenever its combined
 * state changes, retired once. Flags make repeated calls harmless, and the scene's lists carry
 * what must happen later in the frame or after it.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/scene/scene.h"
#include "engine/time/clocks.h"

namespace Hearth::Engine {
namespace {

// Keeps a delay such as 0.1f, which is a hair over six frames, from taking seven.
constexpr double FrameTolerance = 1e-3;

}  // namespace

void Component::SetActive(bool isActive) const { GetNode().SetActive(isActive); }

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  RefreshEnabled();
}

void Component::DestroyComponent() {
  if (_isRetired || IsDestroyed()) return;
  SetEnabled(false);
  Retire();
  MarkDestroyed();
  // Keeps the component alive once the node lets go of it; the scene's list then holds it until
  // the frame's end.
  const auto self = std::static_pointer_cast<Component>(shared_from_this());
  std::erase(std::exchange(_node, nullptr)->_components, self);
  Singleton::Of<Scene>()._destroyed.push_back(self);
}

void Component::After(double seconds, std::function<void()> action) {
  // At least one frame, so a zero or negative delay still waits.
  const int frames = std::max(1, CeilToInt(seconds * FrameClock::StepsPerSecond - FrameTolerance));
  Singleton::Of<Scene>()._delayedCalls.push_back(
      {FrameClock::FrameCount() + frames, this, _delayEpoch, std::move(action)});
}

void Component::Create() {
  if (_isRetired || std::exchange(_isCreated, true)) return;
  // OnEnable must not overtake an OnCreate that switches its own node on.
  _isCreating = true;
  Log::Guard([this] { OnCreate(); });
  _isCreating = false;
}

void Component::RefreshEnabled() {
  const bool shouldRun = _isCreated && !_isCreating && !_isRetired && _isEnabled && _node && _node->IsActive();
  if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
  // Disabling leaves the scene's entry in place, so the flag prevents a second one on re-enabling.
  if (shouldRun && (_hasUpdate || _hasLateUpdate) && !std::exchange(_isScheduled, true)) {
    Singleton::Of<Scene>()._scheduled.push_back(std::static_pointer_cast<Component>(shared_from_this()));
  }
  Log::Guard([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  if (std::exchange(_isRetired, true)) return;
  // With _isRetired set this can only switch off, so OnDisable precedes OnDestroy.
  RefreshEnabled();
  if (_isCreated) Log::Guard([this] { OnDestroy(); });
}

}  // namespace Hearth::Engine
