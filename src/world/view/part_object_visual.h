// An extra sprite or rig of an object, on the renderer's node.
// Attributes: self-layer (sorts by its own height instead of following its object).
#pragma once

#include <string_view>
#include <vector>
#include "engine/render/sprite_renderer.h"
#include "foundation/prelude.h"

namespace Game::Scripts {

class PartObjectVisual : public Component {
 public:
  void UpdateLayer(int rootLayer);
  void SetLayerName(std::string_view layerName);
  void SetPartVisualLayer(int order) { _renderer->SetSortingOrder(order); }

 protected:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;

 private:
  Ref<Drawable> _renderer;
  bool _selfLayer = false;
};

}  // namespace Game::Scripts
