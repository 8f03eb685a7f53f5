/*
 * Binds the sprite renderer to the same "main" that the base class sorts as its drawable.
 */
#include "buildings/view/building_sprite_visual.h"

#include "engine/scene/binder.h"
#include "world/view/layer_extension.h"

namespace Game::Scripts::Buildings {

void BuildingSpriteVisual::Bind(Binder& bind) {
  BuildingVisual::Bind(bind);
  bind(_sprite, "main");
}

}  // namespace Game::Scripts::Buildings
