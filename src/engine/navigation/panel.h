// The views that containers show by key: screens and overlays, which are plain panels, and modals. A key is the address
// of a template whose root has the panel.
#pragma once

#include <string>

#include "engine/navigation/arguments.h"
#include "engine/ui/rect.h"

namespace Hearth::Engine {

class ModalContainer;

// The hooks run in the order in which they are declared. An exception from one is logged and goes no further.
class Panel : public Widget {
 public:
  std::string Key;

  virtual void Initialize(const Arguments&) {}
  virtual void WillPushEnter() {}
  virtual void DidPushEnter() {}
  // Takes the arguments of the pop.
  virtual void WillPopExit(const Arguments&) {}
  virtual void DidPopExit() {}
};

// Its root covers the screen. Attributes: backdrop (the opacity of the shade behind it), backdrop-closes, transition
// (pop, fade, slide).
class Modal : public Panel {
 public:
  enum class Motion { Pop, Fade, Slide };

  float BackdropAlpha = 0.55f;
  bool ClosesOnBackdrop = false;
  Motion Transition = Motion::Pop;
  // False for a question that must be answered.
  bool ClosesOnBack = true;

  ModalContainer& Container() const;

 protected:
  void Read(const Attributes& read) override;
};

}  // namespace Hearth::Engine
