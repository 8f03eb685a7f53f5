/*
 * Keeps a building's picture and its parts sorted together. UpdateLayer puts them on the layer
 * remembered at creation, and so also undoes SetDragLayer after a drag.
 */
#include "buildings/view/building_visual.h"

#include "engine/scene/binder.h"
#include "world/view/layer_extension.h"

namespace Game::Scripts::Buildings {

void BuildingVisual::Bind(Binder& bind) {
  bind(_main, "main");
  bind(_listPartObjectVisual);
}

Vec2 BuildingVisual::PivotPosition() const {
  // A picture without bounds uses the centre of default ones.
  return _main->GetNode().WorldTransform().Apply(_main->LocalBounds().value_or(Bounds{}).Center());
}

void BuildingVisual::UpdateLayer() {
  _main->SetSortingLayer(_defaultLayer);
  // The main picture gets its order first, because the parts are then given that order through
  // SortingOrder.
  LayerExtension::SetBuildingLayer(*_main, Position().y);
  for (const auto& part : _listPartObjectVisual) {
    part->SetLayerName(_defaultLayer);
    part->UpdateLayer(SortingOrder());
  }
}

void BuildingVisual::SetDragLayer() {
  _main->SetSortingLayer(LayerExtension::DraggingLayer);
  _main->SetSortingOrder(0);
  for (const auto& part : _listPartObjectVisual) part->SetLayerName(LayerExtension::DraggingLayer);
}

Vec2 BuildingSkeletalVisual::Position() const {
  const Node* parent = GetNode().Parent();
  return parent ? parent->Position() : GetNode().Position();
}

void BuildingSkeletalVisual::Bind(Binder& bind) {
  BuildingVisual::Bind(bind);
  bind(_figure, "main");
}

}  // namespace Game::Scripts::Buildings
