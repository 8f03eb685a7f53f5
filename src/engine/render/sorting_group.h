// Sorts the drawables on and under its node among themselves, and takes one place for them all.
#pragma once

#include "engine/render/drawable.h"

namespace Hearth::Engine {

class SortingGroup : public Drawable {
 public:
  Color Tint;

  void Draw(DrawList& list) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Drawable;

  void Regroup();

  DrawSet _members;
};

}  // namespace Hearth::Engine
