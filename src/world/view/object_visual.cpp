#include "world/view/object_visual.h"

#include "engine/core/random.h"
#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "world/view/layer_extension.h"

namespace Game::Scripts {

void PartObjectVisual::Read(const Attributes& read) { read(_selfLayer, "self-layer"); }

void PartObjectVisual::Bind(Binder& bind) { bind(_renderer); }

void PartObjectVisual::UpdateLayer(int rootLayer) {
  SetPartVisualLayer(_selfLayer ? LayerExtension::GetSortingOrderByY(GetNode().Position().y) : rootLayer + 1);
}

void PartObjectVisual::SetLayerName(std::string_view layerName) {
  if (!_selfLayer) _renderer->SetSortingLayer(layerName);
}

void ObjectVisual::Bind(Binder& bind) {
  bind(_mainSprite, "main");
  bind.Optional(_shadowRenderer, "shadow");
  bind(_listPartObjectVisual);
}

void ObjectVisual::UpdateLayer() {
  const int order = LayerExtension::GetSortingOrderByY(GetNode().Position().y);
  for (const auto& part : _listPartObjectVisual) part->UpdateLayer(order);
  if (_shadowRenderer) _shadowRenderer->SortingOrder = order - 1;
  SetMainVisualLayer(order);
}

void ObjectVisual::RandomFlip() { GetNode().SetLocalScale({Random::Range(-1, 1) < 0 ? -1 : 1, 1}); }

}  // namespace Game::Scripts
