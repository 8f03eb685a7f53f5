/*
 * Measures a picture for the layout, fits it to the box and draws it. Draw stretches a sliced
 * sprite over the box, shows a share of a partly filled picture, leaves out the core hidden by an
 * opaque picture, or draws the whole. Drawing, Reach and HiddenPart take the fitted bounds from
 * Shown, so they agree on where an unsliced picture lies.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/attributes.h"
#include "engine/ui/rect.h"

namespace Hearth::Engine {
namespace {

using Polygon = std::vector<Vec2>;

}  // namespace

void Image::Read(const Attributes& read) {
  const bool hasColor = read(Color, "color");
  // A colour alone becomes a stretched white sprite, tinted when drawn. This comes before `fit` is
  // read, so that a fit in the template still wins.
  if (!read(_sprite, "sprite") && hasColor) {
    _sprite = &Sprites::White();
    Fit = Fitting::Stretch;
  }
  read(Fit, "fit", {{"contain", Fitting::Contain}, {"cover", Fitting::Cover}, {"stretch", Fitting::Stretch}});
  read(_borderScale, "border-scale");
  read(FlipX, "flip-x");
  read(_hiddenUnder, "hidden-under");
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

// Whatever is not above 0, NaN included, becomes 0.
void Image::SetFill(float fill) { _fill = fill > 0 ? std::min(fill, 1.0f) : 0; }

// Without a sprite there is a natural size, of 0, so that a fitting rect closes up instead of
// filling its parent.
bool Image::HasNaturalSize() const { return !_sprite || (!_sprite->IsSliced() && Fit == Fitting::Contain); }

float Image::NaturalWidth() {
  if (!_sprite || !HasNaturalSize()) return 0;
  const Placement& placement = GetRect().GetPlacement();
  // A fixed height sets the width by the picture's shape: 200 by 100 at a height of 50 is 100
  // wide.
  return _sprite->Size.x * (placement.Mode[1] == Sizing::Fixed ? placement.FixedSize.y / _sprite->Size.y : 1);
}

float Image::NaturalHeight(float width) {
  return _sprite && HasNaturalSize() ? width * _sprite->Size.y / _sprite->Size.x : 0;
}

void Image::Draw(DrawList& list, const Bounds& box) {
  if (!_sprite || _fill <= 0 || box.IsEmpty()) return;
  if (_sprite->IsSliced()) return DrawSliced(list, box);

  const Bounds shown = Shown(box);
  if (Fit == Fitting::Cover) list.ClipTo(box);
  if (_fill < 1) return list.DrawFilled(*_sprite, shown, _fillFrom, _fill, Color);
  if (const auto hidden = HiddenPart(list, shown)) {
    const Polygon outline = _sprite->Outline.empty() ? Polygon{{0, 0}, {1, 0}, {1, 1}, {0, 1}} : _sprite->Outline;
    return list.DrawSpriteShowing(*_sprite, shown, DrawList::PartsAround(outline, *hidden), Color);
  }
  list.DrawSprite(*_sprite, shown, Color);
}

std::vector<Vec2> Image::Reach(const Bounds& box) const {
  const Bounds shown = _sprite && !_sprite->IsSliced() ? Shown(box) : box;
  if (!_sprite || _sprite->IsSliced() || _sprite->Outline.empty()) {
    return {shown.Min, {shown.Max.x, shown.Min.y}, shown.Max, {shown.Min.x, shown.Max.y}};
  }
  std::vector<Vec2> corners;
  // A flipped picture has its Min.x beyond its Max.x, which mirrors the outline: from 100 to 0, a
  // corner at 0.25 lands on 75.
  for (const Vec2 corner : _sprite->Outline) corners.push_back(shown.Min + corner * (shown.Max - shown.Min));
  return corners;
}

Bounds Image::Shown(const Bounds& box) const {
  Bounds shown = box;
  if (Fit != Fitting::Stretch) {
    const Vec2 scales = box.Size() / _sprite->Size;
    // A picture of 100 by 50 in a box of 200 by 200 has the scales 2 and 4: Contain takes 2 and
    // shows 200 by 100, Cover takes 4 and shows 400 by 200.
    const float scale = Fit == Fitting::Cover ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y);
    shown = Bounds::Around(box.Center(), _sprite->Size * scale);
  }
  if (FlipX) std::swap(shown.Min.x, shown.Max.x);
  return shown;
}

// Only under a picture drawn after this one, whole and opaque, with no emphasis of its own: a child, where this one
// does not clip its children, or a later sibling, where this one has neither an emphasis nor a raise of its own.
std::optional<Polygon> Image::HiddenPart(const DrawList& list, const Bounds& shown) const {
  if (_hiddenUnder.empty()) return std::nullopt;
  const Node& node = GetNode();
  const Rect& own = GetRect();
  const Node* hider = nullptr;
  // Its tint is the list's, which holds this one's alpha and its parents', over this one's own alpha for a sibling.
  float alpha = list.Current.Tint.A;
  // The first child of that name is taken even if it is inactive, and then no sibling is tried.
  for (int index = 0; index < node.ChildCount() && !hider; ++index) {
    if (node.Child(index).Name == _hiddenUnder) hider = &node.Child(index);
  }
  if (hider && own.Clips) return std::nullopt;
  if (!hider && node.Parent() && !own.Raise && own.Emphasis == 1) {
    const Node& parent = *node.Parent();
    for (int index = node.SiblingIndex() + 1; index < parent.ChildCount() && !hider; ++index) {
      if (parent.Child(index).Name == _hiddenUnder) hider = &parent.Child(index);
    }
    // A sibling does not inherit this one's alpha: 0.4 in the list with 0.5 of its own leaves 0.8.
    alpha /= std::min(own.Alpha(), 1.0f);
  }
  if (!hider) return std::nullopt;
  const Image* over = hider->Get<Image>();
  const Rect* box = hider->Get<Rect>();
  // A Cover picture is clipped to its box, so its core may reach beyond what it paints and cannot
  // be relied on to hide anything.
  if (!hider->IsActiveSelf() || !over || !over->IsActiveAndEnabled() || !box || box->Emphasis != 1 || !over->_sprite ||
      over->_sprite->IsSliced() || over->_sprite->Core.empty() || over->_fill < 1 || over->Fit == Fitting::Cover ||
      box->LocalBounds().IsEmpty())
    return std::nullopt;
  alpha *= std::min(box->Alpha(), 1.0f) * over->Color.A;
  if (DrawList::TintOf(Color::White().WithAlpha(alpha))[3] != 255) return std::nullopt;
  const Bounds overShown = over->Shown(box->LocalBounds());
  const Affine toHere = node.WorldTransform().Inverse() * hider->WorldTransform();
  Polygon hole;
  // Each corner goes from a share of the hider's picture, through both nodes' spaces, to a share
  // of this one: in bounds from 100 to 300, 150 becomes 0.25.
  for (const Vec2 corner : over->_sprite->Core) {
    hole.push_back((toHere.Apply(overShown.At(corner)) - shown.Min) / shown.Size());
  }
  return hole;
}

// A bar shortens instead of being cut, so that it keeps its rounded end; only a whole one leaves out what is hidden.
void Image::DrawSliced(DrawList& list, Bounds box) const {
  if (_fill >= 1) {
    const auto hidden = HiddenPart(list, box);
    return list.DrawSliced(*_sprite, box, Color, _borderScale, hidden ? *hidden : Polygon{});
  }
  // At a fill of 0.25 a box 200 wide loses 150. Filling from the left moves the right edge, which
  // keeps the left 50.
  const Vec2 hidden = box.Size() * (1 - _fill);
  if (_fillFrom == FillFrom::Left) box.Max.x -= hidden.x;
  if (_fillFrom == FillFrom::Right) box.Min.x += hidden.x;
  if (_fillFrom == FillFrom::Bottom) box.Max.y -= hidden.y;
  if (_fillFrom == FillFrom::Top) box.Min.y += hidden.y;
  list.DrawSliced(*_sprite, box, Color, _borderScale);
}

}  // namespace Hearth::Engine
