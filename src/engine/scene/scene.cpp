/*
 * Runs the frame in a fixed order over lists that nodes and components fill. Hooks may add to
 * these lists while they are being worked through, so each pass either takes its list away first
 * or walks it by index. Destroyed objects stay in memory until the last step, which keeps raw
 * pointers used earlier in the frame valid.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/input/input.h"
#include "engine/task/scheduler.h"
#include "engine/time/clocks.h"

namespace Hearth::Engine {

// The root has no parent to activate it, and the activity of all nodes below depends on this flag.
Scene::Scene() : _root(std::make_shared<Node>()) { _root->_isActive = true; }

Scene::~Scene() = default;

Node& Scene::Root() { return *Singleton::Of<Scene>()._root; }

Listeners<>& Scene::Animating() { return Singleton::Of<Scene>()._animating; }

Listeners<>& Scene::LayingOut() { return Singleton::Of<Scene>()._layingOut; }

void Scene::Step() {
  Scene& scene = Singleton::Of<Scene>();
  Scheduler::Step();
  Input::Deliver();
  scene.RunDelayedCalls();
  scene.UpdateComponents();
  Log::Guard([&] { scene._animating.Invoke(); });
  scene.LateUpdateComponents();
  Log::Guard([&] { scene._layingOut.Invoke(); });
  scene.FreeDestroyed();
}

void Scene::Run(double seconds) {
  for (int frames = RoundToInt(seconds * FrameClock::StepsPerSecond); frames > 0; --frames) Step();
}

void Scene::RunDelayedCalls() {
  std::vector<DelayedCall> waiting;
  // Takes the list away first, so an action that calls After adds to a fresh one.
  for (DelayedCall& call : std::exchange(_delayedCalls, {})) {
    if (!call.Owner || call.Owner->_delayEpoch != call.Epoch) continue;
    if (call.DueFrame <= FrameClock::FrameCount()) {
      Log::Guard(call.Action);
    } else {
      waiting.push_back(std::move(call));
    }
  }
  // Older calls go back in front of those just added, which keeps their order.
  _delayedCalls.insert(_delayedCalls.begin(), std::move_iterator(waiting.begin()), std::move_iterator(waiting.end()));
}

// By index: what a hook enables joins the end of the list, and is started in this same frame.
void Scene::UpdateComponents() {
  for (size_t i = 0; i < _scheduled.size(); ++i) {
    Component& component = *_scheduled[i];
    if (component._isRunning && !std::exchange(component._isStarted, true)) Log::Guard([&] { component.OnStart(); });
    // Checked again, because OnStart may have disabled the component.
    if (component._isRunning && component._hasUpdate) Log::Guard([&] { component.Update(); });
  }
}

void Scene::LateUpdateComponents() {
  for (size_t i = 0; i < _scheduled.size(); ++i) {
    Component& component = *_scheduled[i];
    // A component enabled after the update pass waits for next frame's OnStart before its first
    // LateUpdate.
    if (component._isRunning && component._isStarted && component._hasLateUpdate) {
      Log::Guard([&] { component.LateUpdate(); });
    }
  }
}

void Scene::FreeDestroyed() {
  std::erase_if(_scheduled, [](const std::shared_ptr<Component>& component) {
    // The flag must match membership of the list, or RefreshEnabled would not add the component
    // again.
    component->_isScheduled = component->_isRunning && (component->_hasUpdate || component->_hasLateUpdate);
    return !component->_isScheduled;
  });
  // A destructor may destroy more.
  while (!_destroyed.empty()) std::exchange(_destroyed, {}).clear();
}

void Scene::OnTeardown() {
  // The newest first, so that an island goes before the managers that it reports to.
  while (_root->ChildCount() > 0) _root->Child(_root->ChildCount() - 1).Destroy();
  _delayedCalls.clear();
  FreeDestroyed();
}

}  // namespace Hearth::Engine
