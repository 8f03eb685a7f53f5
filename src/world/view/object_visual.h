// The picture of an obstacle-like object: a main sprite, and parts and a shadow that are sorted with it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "foundation/prelude.h"

namespace Game::Scripts {

// An extra sprite or rig of an object, on the renderer's node.
// Attributes: self-layer (sorts by its own height instead of following its object).
class PartObjectVisual : public Component {
 public:
  void UpdateLayer(int rootLayer);
  void SetLayerName(std::string_view layerName);
  void SetPartVisualLayer(int order) { _renderer->SortingOrder = order; }

 protected:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;

 private:
  Ref<Drawable> _renderer;
  bool _selfLayer = false;
};

// Sorts by its node's height. Its children are "main", an optional "shadow", and any parts.
class ObjectVisual : public Component {
 public:
  SpriteRenderer& MainSprite() const { return *_mainSprite; }

  void UpdateLayer();
  void RandomFlip();
  void SetMainVisualLayer(int order) { _mainSprite->SortingOrder = order; }
  void SetMainSprite(const Sprite* sprite) { _mainSprite->SetSprite(sprite); }
  void ChangeAlpha(float alpha) { _mainSprite->Color.A = alpha; }
  void ChangeColor(Color color) { _mainSprite->Color = color; }

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<SpriteRenderer> _mainSprite;
  Ref<SpriteRenderer> _shadowRenderer;
  std::vector<Ref<PartObjectVisual>> _listPartObjectVisual;
};

}  // namespace Game::Scripts
