/*
 * Sorts one extra drawable with its object or by its own height, as the self-layer attribute
 * decides.
 */
#include "world/view/part_object_visual.h"

#include "engine/core/random.h"
#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "world/view/layer_extension.h"

namespace Game::Scripts {

void PartObjectVisual::Read(const Attributes& read) { read(_selfLayer, "self-layer"); }

void PartObjectVisual::Bind(Binder& bind) { bind(_renderer); }

void PartObjectVisual::UpdateLayer(int rootLayer) {
  // A self-sorted part ignores the order passed in and reads its own node's height.
  SetPartVisualLayer(_selfLayer ? LayerExtension::GetSortingOrderByY(GetNode().Position().y) : rootLayer + 1);
}

void PartObjectVisual::SetLayerName(std::string_view layerName) {
  // A self-sorted part keeps the sorting layer it has.
  if (!_selfLayer) _renderer->SetSortingLayer(layerName);
}

}  // namespace Game::Scripts
