// The picture of an obstacle-like object: a main sprite, and parts and a shadow that are sorted with it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "foundation/prelude.h"
#include "world/view/part_object_visual.h"

namespace Game::Scripts {

// Sorts by its node's height. Its children are "main", an optional "shadow", and any parts.
class ObjectVisual : public Component {
 public:
  SpriteRenderer& MainSprite() const { return *_mainSprite; }

  void UpdateLayer();
  void RandomFlip();
  void SetMainVisualLayer(int order) { _mainSprite->SetSortingOrder(order); }
  void SetMainSprite(const Sprite* sprite) { _mainSprite->SetSprite(sprite); }
  void ChangeAlpha(float alpha) { _mainSprite->SetColor(_mainSprite->GetColor().WithAlpha(alpha)); }
  void ChangeColor(Color color) { _mainSprite->SetColor(color); }

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<SpriteRenderer> _mainSprite;
  Ref<SpriteRenderer> _shadowRenderer;
  std::vector<Ref<PartObjectVisual>> _listPartObjectVisual;
};

}  // namespace Game::Scripts
