// Darkens the whole island.
#pragma once

#include "engine/render/drawable.h"
#include "engine/tween/tween.h"
#include "foundation/prelude.h"

namespace Game::Scripts::Manager {

// The alpha starts at 0, so a new shade darkens nothing until SetAlpha raises it; Draw reads it
// each time.
class RainShade : public Drawable {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  void Draw(DrawList& list) override;

 private:
  float _alpha = 0;
};

}  // namespace Game::Scripts::Manager
