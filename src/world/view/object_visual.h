// The picture of an obstacle-like object: a main sprite, and parts and a shadow that are sorted with it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "foundation/prelude.h"
#include "world/view/part_object_visual.h"

namespace Game::Scripts {

// Sorts by its node's height. Its children are "main", an optional "shadow", an optional "badge", and any parts. The
// badge is a sign drawn over the picture, such as that of an advert: it is faded with the picture and sorted above it,
// but never mirrored with it, so that it reads the same way round whichever way the picture faces.
class ObjectVisual : public Component {
 public:
  SpriteRenderer& MainSprite() const { return *_mainSprite; }

  void UpdateLayer();
  void RandomFlip();
  void SetMainVisualLayer(int order);
  void SetMainSprite(const Sprite* sprite) { _mainSprite->SetSprite(sprite); }
  void ChangeAlpha(float alpha);
  void ChangeColor(Color color);
  // Without a badge, nothing.
  void ShowBadge(bool isShown);

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<SpriteRenderer> _mainSprite;
  Ref<SpriteRenderer> _shadowRenderer;
  Ref<SpriteRenderer> _badge;
  std::vector<Ref<PartObjectVisual>> _listPartObjectVisual;
};

}  // namespace Game::Scripts
