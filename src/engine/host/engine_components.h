// Makes the engine's own components known to templates.
#pragma once

namespace Hearth::Engine {

void RegisterEngineComponents();

}  // namespace Hearth::Engine
