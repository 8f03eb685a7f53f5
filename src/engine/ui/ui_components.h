// Makes the interface's components known to templates.
#pragma once

#include "engine/scene/component_registry.h"
#include "engine/ui/rect.h"

namespace Hearth::Engine {

// Registers components whose nodes get a Rect.
template <class... T>
void RegisterWidgets() {
  (ComponentRegistry::AddNeeding<T, Rect>(), ...);
}

void RegisterUiComponents();

}  // namespace Hearth::Engine
