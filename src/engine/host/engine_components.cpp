#include "engine/host/engine_components.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/text/text_renderer.h"

namespace Hearth::Engine {

void RegisterEngineComponents() { ComponentRegistry::Add<SortingGroup, SpriteRenderer, TextRenderer>(); }

}  // namespace Hearth::Engine
