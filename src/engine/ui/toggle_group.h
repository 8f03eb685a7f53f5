// Of the toggles under its node, switching one on switches the others off, and a tap never switches one off.
#pragma once

#include "engine/ui/rect.h"

namespace Hearth::Engine {

class ToggleGroup : public Widget {};

}  // namespace Hearth::Engine
