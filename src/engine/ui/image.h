// Pictures and plain colours in a canvas.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/dimmer.h"
#include "engine/ui/graphic.h"

namespace Hearth::Engine {

struct Sprite;
enum class FillFrom;

// A sliced sprite stretches over the box; any other keeps its shape inside it, so an icon only needs a size.
// Attributes: sprite, color (alone, a plain box), fit (contain, cover, stretch), border-scale, flip-x, fill,
// fill-from (left, right, bottom, top, clockwise, anticlockwise), hidden-under (the name of a child, or else of a later
// sibling, whose opaque picture hides the middle of this one, such as a glow behind a button or a button behind its
// icon: what its opaque core covers is not drawn).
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
  // The corners within which what it draws in the box lies: its picture's outline, where it has one.
  std::vector<Vec2> Reach(const Bounds& box) const;
  bool HasNaturalSize() const override;
  float NaturalWidth() override;
  float NaturalHeight(float width) override;

 protected:
  void Read(const Attributes& read) override;

 private:
  void DrawSliced(DrawList& list, Bounds box) const;
  // Where the picture is drawn within the rect's box.
  Bounds Shown(const Bounds& box) const;
  // The opaque core of the `hidden-under` picture, in the coordinates of this picture's outline, where it is drawn
  // over this one with an opaque tint; the list is in this one's state.
  std::optional<std::vector<Vec2>> HiddenPart(const DrawList& list, const Bounds& shown) const;

  const Sprite* _sprite = nullptr;
  float _borderScale = 1;
  float _fill = 1;
  FillFrom _fillFrom{};
  std::string _hiddenUnder;
};

}  // namespace Hearth::Engine
