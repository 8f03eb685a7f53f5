// The layers in which panels are shown: a stack of screens, stacks of modals, and a set of overlays.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/navigation/panel.h"
#include "engine/ui/event_system.h"

namespace Hearth::Engine {

class PanelContainer : public Widget {
 public:
  // The oldest first.
  const std::vector<Ref<Panel>>& Panels() const { return _panels; }
  int Count() const { return static_cast<int>(_panels.size()); }
  // The newest with that key, or null.
  Panel* Find(std::string_view key) const;

 protected:
  // Initializes a new panel, up to the moment when it begins to enter.
  void Admit(Panel& panel, const std::string& key, const Arguments& arguments);
  void Forget(const Panel& panel);
  Panel& ShowAtOnce(const std::string& key, const Arguments& arguments);
  void HideAtOnce(Panel& panel);

 private:
  std::vector<Ref<Panel>> _panels;
};

// Only the top screen is active. There is no animation.
class ScreenContainer : public PanelContainer {
 public:
  Panel* Current() const { return Count() ? Panels().back().Get() : nullptr; }
  Panel& Push(const std::string& key, const Arguments& arguments = {});
  void Pop();
};

// Overlays that come and go in any order, without animation.
class ActivityContainer : public PanelContainer {
 public:
  // Gives the one that is already shown, if there is one.
  Panel& Show(const std::string& key, const Arguments& arguments = {});
  void Hide(std::string_view key);
};

// Each modal has a backdrop before it. No input passes while one enters or leaves, and a push or pop asked for
// meanwhile waits its turn.
class ModalContainer : public PanelContainer {
 public:
  static constexpr float TransitionSeconds = 0.2f;

  // With the key of a modal that has left the stack and been destroyed.
  Listeners<const std::string&> Popped;
  // A stack beneath this one, whose top modal is hidden while this one shows any.
  Ref<ModalContainer> Covers;

  Modal* Top() const { return Count() ? static_cast<Modal*>(Panels().back().Get()) : nullptr; }
  bool IsInTransition() const { return _transition != nullptr; }

  // These end with the animation.
  Task<> Push(std::string key, Arguments arguments = {});
  Task<> Pop(Ref<Modal> modal, Arguments arguments = {});
  // What a close button does: nothing during a transition, except that a modal which closes itself as it is being
  // initialized leaves as soon as it has entered.
  Task<> Close(Modal& modal, Arguments arguments = {});

 private:
  void AddBackdrop(Modal& modal);
  Node& BackdropOf(const Modal& modal) const;
  // The modal shown beneath it, in this stack or the one it covers, or null.
  Modal* Below(const Modal& modal) const;
  Tween Animate(Modal& modal, bool isEntering);

  EventSystem::Lock _transition;
  Ref<Modal> _initializing;
};

}  // namespace Hearth::Engine
