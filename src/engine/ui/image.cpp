#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/attributes.h"

namespace Hearth::Engine {

void Image::Read(const Attributes& read) {
  const bool hasColor = read(Color, "color");
  if (!read(_sprite, "sprite") && hasColor) {
    _sprite = &Sprites::White();
    Fit = Fitting::Stretch;
  }
  read(Fit, "fit", {{"contain", Fitting::Contain}, {"cover", Fitting::Cover}, {"stretch", Fitting::Stretch}});
  read(_borderScale, "border-scale");
  read(FlipX, "flip-x");
  read(_fill, "fill");
  using enum FillFrom;
  read(_fillFrom, "fill-from",
       {{"left", Left},
        {"right", Right},
        {"bottom", Bottom},
        {"top", Top},
        {"clockwise", Clockwise},
        {"anticlockwise", Anticlockwise}});
}

void Image::SetSprite(const Sprite* sprite) {
  if (std::exchange(_sprite, sprite) != sprite) GetRect().Invalidate();
}

void Image::SetSprite(std::string_view address) { SetSprite(&Sprites::Get(address)); }

void Image::SetFill(float fill) { _fill = fill > 0 ? std::min(fill, 1.0f) : 0; }

bool Image::HasNaturalSize() const { return !_sprite || (!_sprite->IsSliced() && Fit == Fitting::Contain); }

float Image::NaturalWidth() {
  if (!_sprite || !HasNaturalSize()) return 0;
  const Placement& placement = GetRect().GetPlacement();
  return _sprite->Size.x * (placement.Mode[1] == Sizing::Fixed ? placement.FixedSize.y / _sprite->Size.y : 1);
}

float Image::NaturalHeight(float width) {
  return _sprite && HasNaturalSize() ? width * _sprite->Size.y / _sprite->Size.x : 0;
}

void Image::Draw(DrawList& list, const Bounds& box) {
  if (!_sprite || _fill <= 0 || box.IsEmpty()) return;
  if (_sprite->IsSliced()) return DrawSliced(list, box);

  Bounds shown = box;
  if (Fit != Fitting::Stretch) {
    const Vec2 scales = box.Size() / _sprite->Size;
    const float scale = Fit == Fitting::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
    shown = Bounds::Around(box.Center(), _sprite->Size * scale);
  }
  if (Fit == Fitting::Cover) list.ClipTo(box);
  if (FlipX) std::swap(shown.Min.x, shown.Max.x);
  if (_fill < 1) {
    list.DrawFilled(*_sprite, shown, _fillFrom, _fill, Color);
  } else {
    list.DrawSprite(*_sprite, shown, Color);
  }
}

// A bar shortens instead of being cut, so that it keeps its rounded end.
void Image::DrawSliced(DrawList& list, Bounds box) const {
  const Vec2 hidden = box.Size() * (1 - _fill);
  if (_fillFrom == FillFrom::Left) box.Max.x -= hidden.x;
  if (_fillFrom == FillFrom::Right) box.Min.x += hidden.x;
  if (_fillFrom == FillFrom::Bottom) box.Max.y -= hidden.y;
  if (_fillFrom == FillFrom::Top) box.Min.y += hidden.y;
  list.DrawSliced(*_sprite, box, Color, _borderScale);
}

}  // namespace Hearth::Engine
