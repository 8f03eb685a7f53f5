// A building's picture drawn from one sprite.
#pragma once

#include "buildings/view/building_visual.h"

namespace Game::Scripts::Buildings {

class BuildingSpriteVisual : public BuildingVisual {
 public:
  void SetMainSprite(const Sprite* sprite) override { _sprite->SetSprite(sprite); }

 protected:
  void Bind(Binder& bind) override;

 private:
  Ref<SpriteRenderer> _sprite;
};

}  // namespace Game::Scripts::Buildings
