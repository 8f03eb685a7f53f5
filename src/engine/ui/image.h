// Pictures and plain colours in a canvas.
#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/dimmer.h"
#include "engine/ui/graphic.h"

namespace Hearth::Engine {

struct Sprite;
enum class FillFrom;

// A sliced sprite stretches over the box; any other keeps its shape inside it, so an icon only needs a size.
// Attributes: sprite, color (alone, a plain box), fit (contain, cover, stretch), border-scale, flip-x, fill,
// fill-from (left, right, bottom, top, clockwise, anticlockwise).
class Image : public Graphic {
 public:
  enum class Fitting { Contain, Cover, Stretch };

  Fitting Fit = Fitting::Contain;
  bool FlipX = false;

  const Sprite* GetSprite() const { return _sprite; }
  // Null draws nothing.
  void SetSprite(const Sprite* sprite);
  // Throws ContentError for an unknown address.
  void SetSprite(std::string_view address);

  // The share that shows, from 0 to 1.
  float Fill() const { return _fill; }
  void SetFill(float fill);

  void Draw(DrawList& list, const Bounds& box) override;
  bool HasNaturalSize() const override;
  float NaturalWidth() override;
  float NaturalHeight(float width) override;

 protected:
  void Read(const Attributes& read) override;

 private:
  void DrawSliced(DrawList& list, Bounds box) const;

  const Sprite* _sprite = nullptr;
  float _borderScale = 1;
  float _fill = 1;
  FillFrom _fillFrom{};
};

}  // namespace Hearth::Engine
