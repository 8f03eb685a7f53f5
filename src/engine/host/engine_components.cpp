/*
 * Enters the engine's component types in ComponentRegistry, and leaves those of the interface to
 * RegisterUiComponents.
 */
#include "engine/host/engine_components.h"

#include "engine/animation/rig_renderer.h"
#include "engine/audio/audio_source.h"
#include "engine/camera/collider.h"
#include "engine/camera/touch_camera.h"
#include "engine/camera/touch_input.h"
#include "engine/camera/touch_picking.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_registry.h"
#include "engine/text/text_renderer.h"
#include "engine/ui/ui_components.h"

namespace Hearth::Engine {

void RegisterEngineComponents() {
  // The types are template arguments, so a new component is added by naming it in one of these
  // calls and including its header above.
  ComponentRegistry::Add<AudioSource, SortingGroup, SpriteRenderer, TextRenderer>();
  ComponentRegistry::Add<Collider, ParticleEmitter, RigRenderer, TouchCamera, TouchInput, TouchPicking>();
  RegisterUiComponents();
}

}  // namespace Hearth::Engine
