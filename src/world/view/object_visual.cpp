#include "world/view/object_visual.h"

#include "engine/core/random.h"
#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "world/view/layer_extension.h"

namespace Game::Scripts {

void ObjectVisual::Bind(Binder& bind) {
  bind(_mainSprite, "main");
  bind.Optional(_shadowRenderer, "shadow");
  bind(_listPartObjectVisual);
}

void ObjectVisual::UpdateLayer() {
  const int order = LayerExtension::GetSortingOrderByY(GetNode().Position().y);
  for (const auto& part : _listPartObjectVisual) part->UpdateLayer(order);
  if (_shadowRenderer) _shadowRenderer->SetSortingOrder(order - 1);
  SetMainVisualLayer(order);
}

void ObjectVisual::RandomFlip() { GetNode().SetLocalScale({Random::Range(-1, 1) < 0 ? -1 : 1, 1}); }

}  // namespace Game::Scripts
