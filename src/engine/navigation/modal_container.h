// Each modal has a backdrop before it. No input passes while one enters or leaves, and a push or pop asked for
// meanwhile waits its turn.
#pragma once

#include <string>
#include "engine/core/listeners.h"
#include "engine/navigation/panel_container.h"
#include "engine/ui/event_system.h"

namespace Hearth::Engine {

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
