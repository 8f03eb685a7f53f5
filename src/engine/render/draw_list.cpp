#include "engine/render/draw_list.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <numbers>

#include "engine/assets/texture.h"
#include "engine/render/cover.h"
#include "engine/render/view.h"

namespace Hearth::Engine {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
constexpr int DimmerSegments = 64;

uint8_t ToByte(float channel) {
  return channel >= 1 ? 255 : channel > 0 ? static_cast<uint8_t>(channel * 255 + 0.5f) : 0;
}

std::array<uint8_t, 4> ToBytes(Color color) {
  return {ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A)};
}

// Where the two borders end, as fractions of a length; borders that do not fit share it.
std::array<float, 4> Cuts(float first, float second, float length) {
  const float whole = std::max({std::abs(length), first + second, 1e-6f});
  return {0, first / whole, 1 - second / whole, 1};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// From the coordinates 0 to 1 to the box.
Affine Stretched(const Bounds& box) { return {{box.Size().x, 0}, {0, box.Size().y}, box.Min}; }

// The part of a convex polygon on one side of the line from `from` to `to`: the left for a `side` of 1, the right
// for -1.
std::vector<Vec2> Beside(const std::vector<Vec2>& polygon, Vec2 from, Vec2 to, float side) {
  std::vector<Vec2> kept;
  const auto depth = [&](Vec2 point) { return side * Cross(to - from, point - from); };
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 here = polygon[i], next = polygon[(i + 1) % polygon.size()];
    const float hereDepth = depth(here), nextDepth = depth(next);
    if (hereDepth >= 0) kept.push_back(here);
    if ((hereDepth >= 0) != (nextDepth >= 0)) kept.push_back(glm::mix(here, next, hereDepth / (hereDepth - nextDepth)));
  }
  return kept;
}

// Field by field: a vertex put together whole and then copied is read back while its parts are still being stored,
// which stalls on every vertex.
void SetVertex(DrawList::Vertex& vertex, Vec2 position, std::array<uint8_t, 4> tint, Vec2 uv) {
  vertex.Position = position;
  vertex.Tint = tint;
  vertex.Uv = uv;
}

// Nearly the largest upright box inside a convex polygon: of the boxes whose top and bottom lie at two of the heights
// of its corners and of a few steps between them, each as wide as the polygon is at both heights, the one of most area.
// Its corners lie inside the polygon, so all of it does.
Bounds BoxInside(std::span<const Vec2> convex) {
  constexpr int Steps = 16;
  constexpr size_t Most = 16 + Steps + 1;
  float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
  for (const Vec2 corner : convex) low = std::min(low, corner.y), high = std::max(high, corner.y);
  if (!(high > low) || convex.size() + Steps + 1 > Most) return {};
  std::array<float, Most> heights;
  size_t count = 0;
  for (const Vec2 corner : convex) heights[count++] = corner.y;
  for (int step = 0; step <= Steps; ++step) heights[count++] = low + (high - low) * static_cast<float>(step) / Steps;
  // How far across the polygon reaches at each height.
  std::array<float, Most> left, right;
  for (size_t i = 0; i < count; ++i) {
    const float y = heights[i];
    float least = std::numeric_limits<float>::max(), most = std::numeric_limits<float>::lowest();
    for (size_t k = 0; k < convex.size(); ++k) {
      const Vec2 a = convex[k], b = convex[k + 1 == convex.size() ? 0 : k + 1];
      if (a.y == y) least = std::min(least, a.x), most = std::max(most, a.x);
      if ((a.y < y) == (b.y < y) || a.y == b.y) continue;
      const float x = a.x + std::clamp((y - a.y) / (b.y - a.y), 0.0f, 1.0f) * (b.x - a.x);
      least = std::min(least, x), most = std::max(most, x);
    }
    left[i] = least, right[i] = most;
  }
  Bounds best;
  float bestArea = 0;
  for (size_t i = 0; i < count; ++i) {
    for (size_t j = 0; j < count; ++j) {
      if (heights[j] <= heights[i]) continue;
      const float from = std::max(left[i], left[j]), to = std::min(right[i], right[j]);
      const float area = (to - from) * (heights[j] - heights[i]);
      if (to > from && area > bestArea) bestArea = area, best = {{from, heights[i]}, {to, heights[j]}};
    }
  }
  return best;
}

}  // namespace

std::array<uint8_t, 4> DrawList::TintOf(Color color) { return ToBytes(color); }

// What lies outside the hole's first edge, then what of the rest lies outside its second, and so on.
std::vector<std::vector<Vec2>> DrawList::PartsAround(std::vector<Vec2> outline, std::span<const Vec2> hole) {
  float doubledArea = 0;
  for (size_t i = 0; i < hole.size(); ++i) doubledArea += Cross(hole[i], hole[(i + 1) % hole.size()]);
  // The hole lies to the left of its edges when they run anticlockwise.
  const float inside = doubledArea > 0 ? 1 : -1;
  std::vector<std::vector<Vec2>> parts;
  for (size_t i = 0; i < hole.size() && outline.size() >= 3; ++i) {
    const Vec2 from = hole[i], to = hole[(i + 1) % hole.size()];
    if (auto outside = Beside(outline, from, to, -inside); outside.size() >= 3) parts.push_back(std::move(outside));
    outline = Beside(outline, from, to, inside);
  }
  return parts;
}

void DrawList::ClipTo(const Bounds& box) {
  const Bounds onScreen = Current.Transform.Apply(box);
  Current.Clip = Current.Clip ? Current.Clip->Intersection(onScreen) : onScreen;
}

bool DrawList::IsVisible(const Bounds& box) const {
  return Current.Transform.Apply(box).Overlaps(Current.Clip ? *Current.Clip : Screen::Area());
}

float DrawList::PixelScale() const {
  const Vec2 scale = Current.Transform.Scale();
  return std::max(scale.x, scale.y) * Screen::PixelScale();
}

bool DrawList::PrefersHalfSize(const Sprite& sprite, Vec2 size) const {
  if (Current.IsHalfSize) return *Current.IsHalfSize;
  const Vec2 stretch = glm::abs(size) / sprite.Size;
  return std::max(stretch.x, stretch.y) * PixelScale() / Current.PassingScale < HalfSizeBelow;
}

DrawList::Batch& DrawList::AddBatch(const Texture& page, bool isGrey, bool isHalfSize) {
  return _batches.emplace_back(
      Batch{&page, isGrey, isHalfSize, Current.Clip, Current.IsOpaque, _vertices.size(), 0, _indices.size()});
}

// In each drawing call rather than called by it: most pictures join the last batch.
[[gnu::always_inline]] inline int DrawList::Reserve(const Texture& page, bool isHalfSize, size_t vertexCount,
                                                    size_t indexCount) {
  isHalfSize = isHalfSize && page.IsPacked();
  const bool isGrey = Current.IsGrey && page.IsPacked();
  Batch* batch = _batches.empty() || _batches.size() == _firstOver ? nullptr : &_batches.back();
  if (!batch || batch->Page != &page || batch->IsGrey != isGrey || batch->IsHalfSize != isHalfSize ||
      batch->Clip != Current.Clip || batch->IsOpaque != Current.IsOpaque) [[unlikely]] {
    batch = &AddBatch(page, isGrey, isHalfSize);
  }
  batch->IndexCount += indexCount;
  return static_cast<int>(std::exchange(batch->VertexCount, batch->VertexCount + vertexCount));
}

Color DrawList::Shade(Color color) const {
  color = color * Current.Tint;
  if (!Current.IsGrey) return color;
  const float luminance = Luminance(color.R, color.G, color.B);
  return {luminance, luminance, luminance, color.A};
}

void DrawList::DrawQuad(const Texture& page, const Bounds& box, const Bounds& uv, Color color, bool isHalfSize) {
  const auto tint = ToBytes(Shade(color));
  if (tint[3] == 0) return;
  const int first = Reserve(page, isHalfSize, 4, 6);
  const Affine& place = Current.Transform;
  Vertex* corners = _vertices.Grow(4);
  SetVertex(corners[0], place.Apply(box.Min), tint, uv.Min);
  SetVertex(corners[1], place.Apply(Vec2(box.Max.x, box.Min.y)), tint, {uv.Max.x, uv.Min.y});
  SetVertex(corners[2], place.Apply(box.Max), tint, uv.Max);
  SetVertex(corners[3], place.Apply(Vec2(box.Min.x, box.Max.y)), tint, {uv.Min.x, uv.Max.y});
  int* triangles = _indices.Grow(6);
  triangles[0] = first, triangles[1] = first + 1, triangles[2] = first + 2;
  triangles[3] = first, triangles[4] = first + 2, triangles[5] = first + 3;
}

void DrawList::NoteCore(const Sprite& sprite, const Affine& place, const Bounds& part, bool isBoxed) {
  // The plain white picture is opaque all over. Each cut by a side adds at most one corner, and a core has at most
  // eight; one with more is not noted.
  constexpr size_t Most = 16;
  const bool isPlain = &sprite == &Sprites::White();
  if (!isPlain && (sprite.Core.empty() || sprite.Core.size() > Most - 4)) return;
  std::array<Vec2, Most> first, second;
  Vec2* core = first.data();
  Vec2* kept = second.data();
  size_t count = 0;
  if (isPlain) {
    core[0] = part.Min, core[1] = {part.Max.x, part.Min.y}, core[2] = part.Max, core[3] = {part.Min.x, part.Max.y};
    count = 4;
  } else {
    count = std::ranges::copy(sprite.Core, core).out - core;
    // Cut to the part, one side at a time, where it is less than the whole picture.
    for (int axis = 0; axis < 2 && part != Bounds{Vec2(0), Vec2(1)}; ++axis) {
      for (const float side : {1.0f, -1.0f}) {
        const float limit = side > 0 ? part.Min[axis] : part.Max[axis];
        size_t keptCount = 0;
        for (size_t i = 0; i < count; ++i) {
          const Vec2 from = core[i], to = core[i + 1 == count ? 0 : i + 1];
          const float fromDepth = (from[axis] - limit) * side, toDepth = (to[axis] - limit) * side;
          if (fromDepth >= 0) kept[keptCount++] = from;
          if ((fromDepth >= 0) != (toDepth >= 0))
            kept[keptCount++] = glm::mix(from, to, fromDepth / (fromDepth - toDepth));
        }
        std::swap(core, kept);
        count = keptCount;
      }
    }
  }
  for (size_t i = 0; i < count; ++i) core[i] = place.Apply(core[i]);
  NoteCores->Add(std::span(core, count), NotedWithin());
  if (isBoxed) NoteBoxOf(sprite, place);
}

const Bounds& DrawList::CoreBoxOf(const Sprite& sprite) {
  CoreBox& kept = _coreBoxes[&sprite];
  // Found again where the picture's core is another.
  if (!kept.IsFound || kept.Core != sprite.Core.data() || kept.Corners != sprite.Core.size()) {
    kept = {true, sprite.Core.data(), sprite.Core.size(),
            &sprite == &Sprites::White() ? Bounds{Vec2(0), Vec2(1)} : BoxInside(sprite.Core)};
  }
  return kept.Box;
}

void DrawList::NoteBoxOf(const Sprite& sprite, const Affine& place) {
  static constexpr std::array<Vec2, 4> Whole{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
  if (place.X.y != 0 || place.Y.x != 0) {
    std::array<Vec2, 16> core;
    const std::span<const Vec2> outline = &sprite == &Sprites::White() ? std::span<const Vec2>(Whole) : sprite.Core;
    if (outline.size() > core.size()) return;
    for (size_t i = 0; i < outline.size(); ++i) core[i] = place.Apply(outline[i]);
    return NoteBox(std::span(core.data(), outline.size()), NotedWithin());
  }
  const Bounds& inside = CoreBoxOf(sprite);
  if (inside.IsEmpty()) return;
  const Vec2 a = place.Apply(inside.Min), b = place.Apply(inside.Max);
  const Bounds box = Bounds{glm::min(a, b), glm::max(a, b)}.Intersection(NotedWithin());
  if (!box.IsEmpty()) _opaqueBoxes.push_back({box, _indices.size() / 3});
}

Bounds DrawList::NotedWithin() const {
  // A clip is rounded to whole pixels when it is drawn, so a pixel of its edge may be left out.
  Bounds within = NoteCores ? NoteCores->Area() : Screen::Area();
  if (Current.Clip) {
    const float pixel = 1 / Screen::PixelScale();
    within = within.Intersection({Current.Clip->Min + pixel, Current.Clip->Max - pixel});
  }
  return within;
}

void DrawList::NoteBox(std::span<const Vec2> convex, const Bounds& within) {
  // The picture's triangles come next, and are drawn from here on.
  const Bounds box = BoxInside(convex).Intersection(within);
  if (!box.IsEmpty()) _opaqueBoxes.push_back({box, _indices.size() / 3});
}

void DrawList::NoteWholeCore(const Sprite& sprite, const Bounds& box, Color color) {
  if ((NoteCores || NotesBoxes) && (!sprite.Core.empty() || &sprite == &Sprites::White()) &&
      ToBytes(Shade(color))[3] == 255) {
    const Affine place = Current.Transform * Affine{{box.Size().x, 0}, {0, box.Size().y}, box.Min};
    if (NoteCores) {
      NoteCore(sprite, place, {Vec2(0), Vec2(1)});
    } else {
      NoteBoxOf(sprite, place);
    }
  }
}

void DrawList::DrawSprite(const Sprite& sprite, const Bounds& box, Color color) {
  NoteWholeCore(sprite, box, color);
  const bool isHalfSize = PrefersHalfSize(sprite, box.Size());
  if (sprite.Outline.empty()) return DrawQuad(*sprite.Page, box, sprite.Uv, color, isHalfSize);
  const auto tint = ToBytes(Shade(color));
  if (tint[3] == 0) return;
  DrawPolygon(sprite, box, isHalfSize, sprite.Outline, tint);
}

void DrawList::DrawSpriteParts(const Sprite& sprite, const Bounds& box, std::span<const std::vector<Vec2>> parts,
                               Color color) {
  const auto tint = ToBytes(Shade(color));
  if (tint[3] == 0) return;
  const bool isHalfSize = PrefersHalfSize(sprite, box.Size());
  for (const auto& part : parts) DrawPolygon(sprite, box, isHalfSize, part, tint);
}

void DrawList::DrawSpriteShowing(const Sprite& sprite, const Bounds& box, std::span<const std::vector<Vec2>> parts,
                                 Color color) {
  NoteWholeCore(sprite, box, color);
  DrawSpriteParts(sprite, box, parts, color);
}

void DrawList::DrawSpriteParts(const Sprite& sprite, const Bounds& box, std::span<const PartCorner> corners,
                               std::span<const uint8_t> sizes, Color color) {
  const auto tint = ToBytes(Shade(color));
  if (tint[3] == 0 || corners.empty()) return;
  const bool isHalfSize = PrefersHalfSize(sprite, box.Size());
  size_t indexCount = 0;
  for (const uint8_t size : sizes) indexCount += size < 3 ? 0 : 3 * (size - 2);
  // One reservation for all of them, into the batch that each part's own would have reached; the vertices, their
  // order and the triangles are those that DrawPolygon makes of each part.
  const int first = Reserve(*sprite.Page, isHalfSize, corners.size(), indexCount);
  const Affine place = Current.Transform * Affine{{box.Size().x, 0}, {0, box.Size().y}, box.Min};
  // Through pointers of their own, as in DrawPolygon.
  Vertex* out = _vertices.Grow(corners.size());
  int* triangle = _indices.Grow(indexCount);
  const PartCorner* at = corners.data();
  for (size_t corner = 0; corner < corners.size(); ++corner) {
    SetVertex(out[corner], place.Apply(at[corner].At), tint, at[corner].Uv);
  }
  int start = first;
  for (const uint8_t size : sizes) {
    for (int corner = 2; corner < size; ++corner) {
      triangle[0] = start, triangle[1] = start + corner - 1, triangle[2] = start + corner;
      triangle += 3;
    }
    start += size;
  }
}

void DrawList::DrawPolygon(const Sprite& sprite, const Bounds& box, bool isHalfSize, std::span<const Vec2> corners,
                           std::array<uint8_t, 4> tint) {
  // The corners are mapped as the box's are, so the polygon's texture stays where the whole box would put it.
  DrawPolygon(*sprite.Page, isHalfSize, Current.Transform * Stretched(box), PageOf(sprite), corners, tint);
}

void DrawList::DrawPolygon(const Texture& page, bool isHalfSize, const Affine& place, const Affine& texture,
                           std::span<const Vec2> corners, std::array<uint8_t, 4> tint) {
  const auto count = static_cast<int>(corners.size());
  if (count < 3) return;
  const int first = Reserve(page, isHalfSize, count, 3 * (count - 2));
  // Through pointers of their own: a tint is stored in bytes, which could be any object, so the vectors' own would be
  // read again after every store.
  Vertex* out = _vertices.Grow(count);
  int* triangle = _indices.Grow(3 * (count - 2));
  for (int corner = 0; corner < count; ++corner) {
    const Vec2 at = corners[corner];
    SetVertex(out[corner], place.Apply(at), tint, texture.Apply(at));
    if (corner < 2) continue;
    triangle[0] = first, triangle[1] = first + corner - 1, triangle[2] = first + corner;
    triangle += 3;
  }
}

void DrawList::DrawSliced(const Sprite& sprite, const Bounds& box, Color color, float borderScale,
                          std::span<const Vec2> hidden) {
  const Sprite::Borders& slice = sprite.Slice;
  const auto xs = Cuts(slice.Left * borderScale, slice.Right * borderScale, box.Size().x);
  const auto ys = Cuts(slice.Bottom * borderScale, slice.Top * borderScale, box.Size().y);
  const auto us = Cuts(slice.Left, slice.Right, sprite.Size.x);
  const auto vs = Cuts(slice.Bottom, slice.Top, sprite.Size.y);
  const bool isHalfSize = PrefersHalfSize(sprite, sprite.Size * borderScale);
  const auto tint = ToBytes(Shade(color));
  if (tint[3] == 0) return;
  const bool isNoted = NoteCores && !sprite.Core.empty() && tint[3] == 255;
  const bool isBoxed = (NoteCores || NotesBoxes) && !sprite.Core.empty() && tint[3] == 255;
  // None when nothing is hidden.
  Bounds hole{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2 corner : hidden) hole = hole.Union({corner, corner});
  if (isBoxed) {
    // One box inside the core across the slices, which stretch each axis piece by piece in its order: a box between
    // two lines of the picture lies between the lines where they are stretched to.
    const Bounds inside = CoreBoxOf(sprite);
    const auto stretched = [](float at, const std::array<float, 4>& from, const std::array<float, 4>& to) {
      for (size_t i = 0; i < 3; ++i) {
        if (at <= from[i + 1] && from[i] < from[i + 1])
          return to[i] + (at - from[i]) / (from[i + 1] - from[i]) * (to[i + 1] - to[i]);
      }
      return to[3];
    };
    if (!inside.IsEmpty()) {
      const Vec2 low(stretched(inside.Min.x, us, xs), stretched(inside.Min.y, vs, ys));
      const Vec2 high(stretched(inside.Max.x, us, xs), stretched(inside.Max.y, vs, ys));
      const std::array<Vec2, 4> corners{
          Current.Transform.Apply(box.At(low)), Current.Transform.Apply(box.At({high.x, low.y})),
          Current.Transform.Apply(box.At(high)), Current.Transform.Apply(box.At({low.x, high.y}))};
      NoteBox(corners, NotedWithin());
    }
  }
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (xs[column] >= xs[column + 1] || ys[row] >= ys[row + 1]) continue;
      if (isNoted && us[column] < us[column + 1] && vs[row] < vs[row + 1]) {
        // This slice of the picture, from the coordinates of its outline to where it is stretched on the screen.
        const Vec2 from(us[column], vs[row]), to(us[column + 1], vs[row + 1]);
        const Vec2 low = box.At({xs[column], ys[row]}), high = box.At({xs[column + 1], ys[row + 1]});
        const Vec2 stretch = (high - low) / (to - from);
        NoteCore(sprite, Current.Transform * Affine{{stretch.x, 0}, {0, stretch.y}, low - stretch * from}, {from, to},
                 false);
      }
      const Bounds part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
      const Bounds onScreen{box.At(part.Min), box.At(part.Max)};
      const Bounds uv{sprite.Uv.At({us[column], vs[row]}), sprite.Uv.At({us[column + 1], vs[row + 1]})};
      if (part.Intersection(hole).IsEmpty()) {
        DrawQuad(*sprite.Page, onScreen, uv, color, isHalfSize);
        continue;
      }
      // The slice less the hole, each in the slice's coordinates from 0 to 1.
      std::vector<Vec2> holeInPart;
      for (const Vec2 corner : hidden) holeInPart.push_back((corner - part.Min) / part.Size());
      const Affine place = Current.Transform * Stretched(onScreen);
      for (const auto& shown : PartsAround({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, holeInPart)) {
        DrawPolygon(*sprite.Page, isHalfSize, place, Stretched(uv), shown, tint);
      }
    }
  }
}

void DrawList::DrawFilled(const Sprite& sprite, const Bounds& box, FillFrom from, float amount, Color color) {
  if (!(amount > 0)) return;
  amount = std::min(amount, 1.0f);
  Bounds part{Vec2(0), Vec2(1)};
  switch (from) {
    case FillFrom::Left: part.Max.x = amount; break;
    case FillFrom::Right: part.Min.x = 1 - amount; break;
    case FillFrom::Bottom: part.Max.y = amount; break;
    case FillFrom::Top: part.Min.y = 1 - amount; break;
    case FillFrom::Clockwise: return DrawRadial(sprite, box, amount, color);
    case FillFrom::Anticlockwise: return DrawRadial(sprite, box, -amount, color);
  }
  DrawQuad(*sprite.Page, {box.At(part.Min), box.At(part.Max)}, {sprite.Uv.At(part.Min), sprite.Uv.At(part.Max)}, color,
           PrefersHalfSize(sprite, box.Size()));
}

// A fan about the centre whose rim follows the box, an eighth of a turn at a time so that it meets every corner.
void DrawList::DrawRadial(const Sprite& sprite, const Bounds& box, float turns, Color color) {
  std::vector<MeshVertex> fan{{box.Center(), Vec2(0.5f), color}};
  std::vector<int> indices;
  for (int step = 0; step <= CeilToInt(std::abs(turns) * 8); ++step) {
    const float angle = std::copysign(std::min(step / 8.0f, std::abs(turns)), turns) * FullTurn;
    const Vec2 direction(std::sin(angle), std::cos(angle));
    const Vec2 uv = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    fan.push_back({box.At(uv), uv, color});
    if (step > 0) indices.insert(indices.end(), {0, step, step + 1});
  }
  DrawMesh(sprite, fan, indices);
}

void DrawList::DrawDimmer(const Bounds& box, Vec2 center, float radius, float softness, Color color) {
  const float beyondBox = radius + softness + glm::length(box.Size()) + glm::distance(center, box.Center());
  std::vector<MeshVertex> rings;
  std::vector<int> indices;
  for (int segment = 0; segment < DimmerSegments; ++segment) {
    const float angle = FullTurn * segment / DimmerSegments;
    const Vec2 direction(std::cos(angle), std::sin(angle));
    rings.push_back({.Position = center + direction * radius, .Tint = color.WithAlpha(0)});
    rings.push_back({.Position = center + direction * (radius + softness), .Tint = color});
    rings.push_back({.Position = center + direction * beyondBox, .Tint = color});
    for (int ring = 0; ring < 2; ++ring) {
      const int here = segment * 3 + ring;
      const int next = (segment + 1) % DimmerSegments * 3 + ring;
      indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
  }
  const Scope scope(*this);
  ClipTo(box);
  DrawMesh(Sprites::White(), rings, indices);
}

void DrawList::DrawMesh(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> indices) {
  if (indices.empty()) return;
  const int first = Reserve(*sprite.Page, Current.IsHalfSize.value_or(false), vertices.size(), indices.size());
  const Affine place = Current.Transform;
  const Bounds uv = sprite.Uv;
  Vertex* out = _vertices.Grow(vertices.size());
  for (const MeshVertex& vertex : vertices) {
    SetVertex(*out++, place.Apply(vertex.Position), ToBytes(Shade(vertex.Tint)), uv.At(vertex.Uv));
  }
  int* added = _indices.Grow(indices.size());
  for (const int index : indices) *added++ = index + first;
}

void DrawList::DrawVertices(const Texture& page, std::span<const Vertex> vertices, std::span<const int> indices,
                            const ScreenCover* overlaid) {
  if (indices.empty()) return;
  const int first = Reserve(page, Current.IsHalfSize.value_or(false), vertices.size(), indices.size());
  const Affine place = Current.Transform;
  // Each vertex is copied whole and then moved in place, rather than put together and copied (see SetVertex).
  Vertex* out = _vertices.Grow(vertices.size());
  if (Current.Tint == Color::White() && !Current.IsGrey) {
    for (const Vertex& vertex : vertices) {
      *out = vertex;
      out->Position = place.Apply(vertex.Position);
      ++out;
    }
  } else {
    // Kept vertices come in runs of one tint.
    std::array<uint8_t, 4> from{}, to = ToBytes(Shade({0, 0, 0, 0}));
    for (const Vertex& vertex : vertices) {
      if (vertex.Tint != from) {
        from = vertex.Tint;
        to = ToBytes(Shade({from[0] / 255.0f, from[1] / 255.0f, from[2] / 255.0f, from[3] / 255.0f}));
      }
      *out = vertex;
      out->Position = place.Apply(vertex.Position);
      out->Tint = to;
      ++out;
    }
  }
  int* added = _indices.Grow(indices.size());
  if (!overlaid) {
    for (const int index : indices) *added++ = index + first;
    return;
  }
  // Each triangle is looked at where its corners have just been placed.
  const Vertex* placed = out - vertices.size();
  int* kept = added;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec2 a = placed[indices[i]].Position, b = placed[indices[i + 1]].Position,
               c = placed[indices[i + 2]].Position;
    if (overlaid->Covers({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))})) continue;
    kept[0] = indices[i] + first, kept[1] = indices[i + 1] + first, kept[2] = indices[i + 2] + first;
    kept += 3;
  }
  const size_t left = static_cast<size_t>(added + indices.size() - kept);
  Batch& batch = _batches.back();
  _indices.CutTo(_indices.size() - left);
  batch.IndexCount -= left;
  if (kept != added) return;
  // None is left: neither are its vertices, nor the batch that they alone would have made.
  _vertices.CutTo(_vertices.size() - vertices.size());
  batch.VertexCount -= vertices.size();
  if (batch.IndexCount == 0) _batches.pop_back();
}

Bounds DrawList::AreaOf(const Batch& batch) const {
  // Such a batch, the ground's say, would cost more to measure than it could gain; taken to cover the screen, it only
  // keeps what follows from moving back past it.
  constexpr size_t ManyVertices = 256;
  if (batch.VertexCount > ManyVertices) return batch.Clip ? batch.Clip->Intersection(Screen::Area()) : Screen::Area();
  Bounds area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (size_t i = batch.FirstVertex; i < batch.FirstVertex + batch.VertexCount; ++i) {
    area.Min = glm::min(area.Min, _vertices[i].Position);
    area.Max = glm::max(area.Max, _vertices[i].Position);
  }
  return batch.Clip ? area.Intersection(*batch.Clip) : area;
}

void DrawList::MergeBatches() {
  const auto [groups, firstChanged] = GroupAlike();
  if (firstChanged == _batches.size()) {
    // A box after the last triangle is painted by none.
    std::erase_if(_opaqueBoxes, [this](const OpaqueBox& box) { return box.Triangle * 3 >= _indices.size(); });
    return;
  }
  const size_t firstIndex = _batches[firstChanged].FirstIndex;
  JoinGroups(firstChanged, groups);
  MoveOpaqueBoxes(firstIndex);
  _batches.swap(_mergedBatches);
}

std::pair<size_t, size_t> DrawList::GroupAlike() {
  const auto isAlike = [](const Batch& a, const Batch& b) {
    return a.Page == b.Page && a.IsGrey == b.IsGrey && a.IsHalfSize == b.IsHalfSize && a.Clip == b.Clip &&
           a.IsOpaque == b.IsOpaque;
  };
  // Each merged batch lists the batches that it draws, in their order, and covers the union of their areas.
  std::vector<Bounds>& areas = _mergedAreas;
  areas.clear();
  _mergedParts.resize(_batches.size());
  size_t mergedCount = 0, firstChanged = _batches.size();
  // Of the merged batches, the first after the mark: none before it takes one drawn after the mark.
  size_t mergedOver = NoMark;
  for (size_t index = 0; index < _batches.size(); ++index) {
    if (index == _firstOver) mergedOver = mergedCount;
    const Bounds area = AreaOf(_batches[index]);
    size_t into = mergedCount;
    for (size_t earlier = mergedCount; earlier-- > (mergedOver == NoMark ? 0 : mergedOver);) {
      if (isAlike(_batches[_mergedParts[earlier].front()], _batches[index])) {
        into = earlier;
        break;
      }
      if (areas[earlier].Overlaps(area)) break;
    }
    if (into == mergedCount) {
      _mergedParts[mergedCount++].assign(1, index);
      areas.push_back(area);
    } else {
      _mergedParts[into].push_back(index);
      areas[into] = areas[into].Union(area);
      firstChanged = std::min(firstChanged, into);
    }
  }
  if (_firstOver != NoMark) _firstOver = mergedOver == NoMark ? mergedCount : mergedOver;
  return {mergedCount, firstChanged};
}

void DrawList::JoinGroups(size_t firstChanged, size_t groups) {
  // What comes before the first batch that gained another is already in place.
  const size_t firstVertex = _batches[firstChanged].FirstVertex, firstIndex = _batches[firstChanged].FirstIndex;
  _mergedBatches.assign(_batches.begin(), _batches.begin() + static_cast<ptrdiff_t>(firstChanged));
  _mergedVertices.clear();
  _mergedIndices.clear();
  _mergedFirstIndices.assign(_batches.size(), 0);
  for (size_t merged = firstChanged; merged < groups; ++merged) {
    Batch& batch = _mergedBatches.emplace_back(_batches[_mergedParts[merged].front()]);
    batch.FirstVertex = firstVertex + _mergedVertices.size();
    batch.FirstIndex = firstIndex + _mergedIndices.size();
    batch.VertexCount = batch.IndexCount = 0;
    for (const size_t part : _mergedParts[merged]) {
      const Batch& from = _batches[part];
      const Vertex* vertices = _vertices.data() + from.FirstVertex;
      const int* indices = _indices.data() + from.FirstIndex;
      _mergedVertices.insert(_mergedVertices.end(), vertices, vertices + static_cast<ptrdiff_t>(from.VertexCount));
      _mergedFirstIndices[part] = batch.FirstIndex + batch.IndexCount;
      const int shift = static_cast<int>(batch.VertexCount);
      std::transform(indices, indices + static_cast<ptrdiff_t>(from.IndexCount), std::back_inserter(_mergedIndices),
                     [shift](int index) { return index + shift; });
      batch.VertexCount += from.VertexCount;
      batch.IndexCount += from.IndexCount;
    }
  }
  _vertices.CutTo(firstVertex);
  std::ranges::copy(_mergedVertices, _vertices.Grow(_mergedVertices.size()));
  _indices.CutTo(firstIndex);
  std::ranges::copy(_mergedIndices, _indices.Grow(_mergedIndices.size()));
}

void DrawList::MoveOpaqueBoxes(size_t firstIndex) {
  // An opaque box goes where the first triangle of its picture went: the batches' triangles keep their order, and the
  // boxes are in the order of their places.
  size_t from = 0;
  for (OpaqueBox& box : _opaqueBoxes) {
    const size_t index = box.Triangle * 3;
    if (index < firstIndex) continue;
    while (from < _batches.size() && _batches[from].FirstIndex + _batches[from].IndexCount <= index) ++from;
    if (from == _batches.size()) break;
    box.Triangle = (_mergedFirstIndices[from] + index - _batches[from].FirstIndex) / 3;
  }
  std::erase_if(_opaqueBoxes, [this](const OpaqueBox& box) { return box.Triangle * 3 >= _indices.size(); });
  std::ranges::sort(_opaqueBoxes, {}, &OpaqueBox::Triangle);
}

void DrawList::Append(const DrawList& other) {
  const size_t triangles = _indices.size() / 3;
  for (OpaqueBox box : other._opaqueBoxes) {
    box.Triangle += triangles;
    _opaqueBoxes.push_back(box);
  }
  auto batch = other._batches.begin();
  const size_t count = _batches.size();
  bool isJoined = false;
  // Its first batch joins this list's last where the same call would have drawn both, as Reserve joins them.
  if (!_batches.empty() && _batches.size() != _firstOver && other._firstOver != 0 && batch != other._batches.end()) {
    Batch& last = _batches.back();
    if (last.Page == batch->Page && last.IsGrey == batch->IsGrey && last.IsHalfSize == batch->IsHalfSize &&
        last.Clip == batch->Clip && last.IsOpaque == batch->IsOpaque) {
      const int shift = static_cast<int>(last.VertexCount);
      int* indices = _indices.Grow(batch->IndexCount);
      for (size_t i = 0; i < batch->IndexCount; ++i) indices[i] = other._indices[batch->FirstIndex + i] + shift;
      std::copy_n(other._vertices.data() + batch->FirstVertex, batch->VertexCount, _vertices.Grow(batch->VertexCount));
      last.VertexCount += batch->VertexCount;
      last.IndexCount += batch->IndexCount;
      ++batch;
      isJoined = true;
    }
  }
  if (_firstOver == NoMark && other._firstOver != NoMark) _firstOver = count + other._firstOver - (isJoined ? 1 : 0);
  for (; batch != other._batches.end(); ++batch) {
    Batch& added = _batches.emplace_back(*batch);
    added.FirstVertex = _vertices.size();
    added.FirstIndex = _indices.size();
    std::copy_n(other._vertices.data() + batch->FirstVertex, batch->VertexCount, _vertices.Grow(batch->VertexCount));
    std::copy_n(other._indices.data() + batch->FirstIndex, batch->IndexCount, _indices.Grow(batch->IndexCount));
  }
}

void DrawList::ShadeAll(Color shade) {
  if (shade.A <= 0) return;
  // Of pictures' colours, the level that the tint is scaled for: the mean of their squared errors is least for colours
  // spread evenly over all levels.
  constexpr float AverageLevel = 2.0f / 3;
  const float kept = 1 - shade.A;
  const std::array<float, 3> added{shade.R * shade.A, shade.G * shade.A, shade.B * shade.A};
  // A tint's byte is shaded alike wherever it stands, so each is worked out once, for plain shapes and for pictures.
  std::array<std::array<std::array<uint8_t, 256>, 3>, 2> shaded;
  for (size_t channel = 0; channel < added.size(); ++channel) {
    for (int byte = 0; byte < 256; ++byte) {
      const float level = byte / 255.0f;
      shaded[0][channel][byte] = ToByte(level * (kept + added[channel] / AverageLevel));
      shaded[1][channel][byte] = ToByte(kept * level + added[channel]);
    }
  }
  // The corners of a picture share its tint, and so do most pictures drawn one after another, so the last tint and its
  // shade are kept, and a vertex whose tint is the same is one load, a comparison and one store of four bytes.
  Vertex* const vertices = _vertices.data();
  for (const Batch& batch : _batches) {
    const auto& table = shaded[batch.Page == Sprites::White().Page ? 1 : 0];
    const auto shadeOf = [&table](uint32_t word) {
      std::array<uint8_t, 4> tint;
      std::memcpy(tint.data(), &word, sizeof word);
      for (size_t channel = 0; channel < table.size(); ++channel) tint[channel] = table[channel][tint[channel]];
      std::memcpy(&word, tint.data(), sizeof word);
      return word;
    };
    uint32_t last = 0, lastShaded = shadeOf(last);
    Vertex* const end = vertices + batch.FirstVertex + batch.VertexCount;
    for (Vertex* vertex = vertices + batch.FirstVertex; vertex != end; ++vertex) {
      uint32_t tint;
      std::memcpy(&tint, vertex->Tint.data(), sizeof tint);
      if (tint != last) [[unlikely]] {
        last = tint;
        lastShaded = shadeOf(tint);
      }
      std::memcpy(vertex->Tint.data(), &lastShaded, sizeof lastShaded);
    }
  }
  _backgroundShades.push_back(shade);
}

Color DrawList::BackgroundOf(Color background) const {
  for (const Color& shade : _backgroundShades) background = Color::Lerp(background, shade.WithAlpha(1), shade.A);
  return background;
}

void DrawList::Clear() {
  Current = {};
  View = {};
  _batches.clear();
  _firstOver = NoMark;
  _backgroundShades.clear();
  _vertices.clear();
  _indices.clear();
  _opaqueBoxes.clear();
}

}  // namespace Hearth::Engine
