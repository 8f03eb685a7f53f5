/*
 * Ties a modal to its stack and its attributes. Container looks among the parents of the modal's
 * node, so it needs a ModalContainer there.
 */
#include "engine/navigation/panel.h"

#include "engine/navigation/containers.h"
#include "engine/scene/attributes.h"

namespace Hearth::Engine {

ModalContainer& Modal::Container() const { return *Ref(GetNode().GetInParents<ModalContainer>()); }

void Modal::Read(const Attributes& read) {
  read(BackdropAlpha, "backdrop");
  read(ClosesOnBackdrop, "backdrop-closes");
  read(Transition, "transition", {{"pop", Motion::Pop}, {"fade", Motion::Fade}, {"slide", Motion::Slide}});
}

}  // namespace Hearth::Engine
