#include "engine/render/list_changes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Hearth::Engine {
namespace {

using Batch = DrawList::Batch;

bool IsSameState(const Batch& a, const Batch& b) {
  return a.Page == b.Page && a.IsGrey == b.IsGrey && a.IsHalfSize == b.IsHalfSize && a.Clip == b.Clip;
}

class Comparison {
 public:
  Comparison(const DrawList& before, const DrawList& after, std::vector<ChangedBox>& boxes)
      : _before(before), _after(after), _boxes(boxes), _beforeStarts(Starts(before)), _afterStarts(Starts(after)) {}

  void Batches(const std::function<bool(const Batch&)>& isPageChanged) {
    const auto& was = _before.Batches();
    const auto& is = _after.Batches();
    const size_t least = std::min(was.size(), is.size());
    size_t first = 0;
    while (first < least && IsSameState(was[first], is[first])) ++first;
    size_t last = 0;
    while (last < least - first && IsSameState(was[was.size() - 1 - last], is[is.size() - 1 - last])) ++last;
    for (size_t i = 0; i < was.size(); ++i) {
      const bool isPaired = i < first || i >= was.size() - last;
      if (!isPaired) AddAll(_before, was[i], 0, Triangles(was[i]));
    }
    for (size_t i = 0; i < is.size(); ++i) {
      const bool isPaired = i < first || i >= is.size() - last;
      if (!isPaired) {
        AddAll(_after, is[i], 0, Triangles(is[i]));
        continue;
      }
      const Batch& old = i < first ? was[i] : was[i + was.size() - is.size()];
      if (isPageChanged(old) || isPageChanged(is[i])) {
        AddAll(_before, old, 0, Triangles(old));
        AddAll(_after, is[i], 0, Triangles(is[i]));
      } else {
        Triangles(old, is[i]);
      }
    }
  }

 private:
  static size_t Triangles(const Batch& batch) { return batch.IndexCount / 3; }

  // Where each batch's triangles begin in the list's drawing order.
  static std::vector<size_t> Starts(const DrawList& list) {
    std::vector<size_t> starts;
    size_t count = 0;
    for (const Batch& batch : list.Batches()) {
      starts.push_back(count);
      count += Triangles(batch);
    }
    return starts;
  }

  size_t PlaceOf(const DrawList& list, const Batch& batch, size_t triangle) const {
    const auto& starts = &list == &_before ? _beforeStarts : _afterStarts;
    return starts[static_cast<size_t>(&batch - list.Batches().data())] + triangle;
  }

  static const DrawList::Vertex& Corner(const DrawList& list, const Batch& batch, size_t triangle, int corner) {
    return list.Vertices()[batch.FirstVertex + list.Indices()[batch.FirstIndex + triangle * 3 + corner]];
  }

  bool IsSame(const Batch& old, size_t i, const Batch& now, size_t j) const {
    for (int corner = 0; corner < 3; ++corner) {
      if (std::memcmp(&Corner(_before, old, i, corner), &Corner(_after, now, j, corner), sizeof(DrawList::Vertex))) {
        return false;
      }
    }
    return true;
  }

  // Those that the two batches, of the same state, draw alike at the same place in their order are left out: their
  // common start and end, and where both have as many triangles, each one equal to its counterpart.
  void Triangles(const Batch& old, const Batch& now) {
    const size_t was = Triangles(old), is = Triangles(now), least = std::min(was, is);
    size_t first = 0;
    while (first < least && IsSame(old, first, now, first)) ++first;
    size_t last = 0;
    while (last < least - first && IsSame(old, was - 1 - last, now, is - 1 - last)) ++last;
    if (was != is) {
      AddAll(_before, old, first, was - last);
      AddAll(_after, now, first, is - last);
      return;
    }
    // Each list's in turn, so that neighbours share a box.
    _differing.clear();
    for (size_t i = first; i < was - last; ++i) {
      if (!IsSame(old, i, now, i)) _differing.push_back(i);
    }
    for (const size_t i : _differing) Add(_before, old, i);
    for (const size_t i : _differing) Add(_after, now, i);
  }

  void AddAll(const DrawList& list, const Batch& batch, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) Add(list, batch, i);
  }

  void Add(const DrawList& list, const Batch& batch, size_t triangle) {
    const Vec2 a = Corner(list, batch, triangle, 0).Position, b = Corner(list, batch, triangle, 1).Position,
               c = Corner(list, batch, triangle, 2).Position;
    Bounds box{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    if (batch.Clip) box = box.Intersection(*batch.Clip);
    // A triangle without area covers no pixel.
    if (box.IsEmpty()) return;
    const size_t place = PlaceOf(list, batch, triangle);
    // Neighbours, as a sprite's two halves are, share one box.
    if (!_boxes.empty() && _lastList == &list && _lastBatch == &batch && _lastTriangle + 1 == triangle) {
      ChangedBox& joined = _boxes.back();
      const Bounds both = joined.Box.Union(box);
      const auto area = [](const Bounds& it) { return it.Size().x * it.Size().y; };
      if (area(both) <= area(joined.Box) + area(box)) {
        joined.Box = both;
        joined.Triangle = place;
        _lastTriangle = triangle;
        return;
      }
    }
    _boxes.push_back({box, &list == &_before, place});
    _lastList = &list;
    _lastBatch = &batch;
    _lastTriangle = triangle;
  }

  const DrawList& _before;
  const DrawList& _after;
  std::vector<ChangedBox>& _boxes;
  const std::vector<size_t> _beforeStarts, _afterStarts;
  const DrawList* _lastList = nullptr;
  const Batch* _lastBatch = nullptr;
  size_t _lastTriangle = 0;
  std::vector<size_t> _differing;
};

}  // namespace

std::vector<ChangedBox> ChangedBoxes(const DrawList& before, const DrawList& after,
                                     const std::function<bool(const DrawList::Batch&)>& isPageChanged) {
  std::vector<ChangedBox> boxes;
  Comparison(before, after, boxes).Batches(isPageChanged);
  return boxes;
}

std::vector<OpaqueRect> OpaqueRects(const DrawList& list, float scale, float height, int least,
                                    const std::function<bool(const DrawList::Batch&, const Bounds&)>& isOpaque) {
  std::vector<OpaqueRect> rects;
  const auto vertices = list.Vertices();
  const auto indices = list.Indices();
  size_t place = 0;
  for (const Batch& batch : list.Batches()) {
    const size_t triangles = batch.IndexCount / 3;
    for (size_t triangle = 0; triangle + 1 < triangles; ++triangle) {
      // A quad is two triangles over four corners in turn, 0 1 2 and 0 2 3, upright on the screen and on the page.
      const int* at = &indices[batch.FirstIndex + triangle * 3];
      const int first = at[0];
      if (at[1] != first + 1 || at[2] != first + 2 || at[3] != first || at[4] != first + 2 || at[5] != first + 3 ||
          static_cast<size_t>(first) + 4 > batch.VertexCount) {
        continue;
      }
      const DrawList::Vertex* corner = &vertices[batch.FirstVertex + static_cast<size_t>(first)];
      const bool isUpright =
          corner[0].Position.y == corner[1].Position.y && corner[1].Position.x == corner[2].Position.x &&
          corner[2].Position.y == corner[3].Position.y && corner[3].Position.x == corner[0].Position.x &&
          corner[0].Uv.y == corner[1].Uv.y && corner[1].Uv.x == corner[2].Uv.x && corner[2].Uv.y == corner[3].Uv.y &&
          corner[3].Uv.x == corner[0].Uv.x;
      const bool isSolid =
          std::all_of(corner, corner + 4, [](const DrawList::Vertex& it) { return it.Tint[3] == 255; });
      if (!isUpright || !isSolid) continue;
      Bounds box{glm::min(corner[0].Position, corner[2].Position), glm::max(corner[0].Position, corner[2].Position)};
      if (batch.Clip) box = box.Intersection(*batch.Clip);
      // The whole pixels inside, less one at each side for the rounding of the corners' places.
      const int left = static_cast<int>(std::ceil(box.Min.x * scale)) + 1;
      const int right = static_cast<int>(std::floor(box.Max.x * scale)) - 1;
      const int top = static_cast<int>(std::ceil(height - box.Max.y * scale)) + 1;
      const int bottom = static_cast<int>(std::floor(height - box.Min.y * scale)) - 1;
      if (right - left < least || bottom - top < least) continue;
      const Bounds uv{glm::min(corner[0].Uv, corner[2].Uv), glm::max(corner[0].Uv, corner[2].Uv)};
      if (!isOpaque(batch, uv)) continue;
      rects.push_back({{left, top, right - left, bottom - top}, place + triangle});
      ++triangle;
    }
    place += triangles;
  }
  return rects;
}

PixelRect ShownPart(PixelRect box, size_t triangle, std::span<const OpaqueRect> opaque) {
  for (const OpaqueRect& over : opaque) {
    if (over.Triangle <= triangle) continue;
    const PixelRect& it = over.Rect;
    const int left = std::max(box.X, it.X), right = std::min(box.X + box.Width, it.X + it.Width);
    const int top = std::max(box.Y, it.Y), bottom = std::min(box.Y + box.Height, it.Y + it.Height);
    if (right <= left || bottom <= top) continue;
    const bool isAcross = left == box.X && right == box.X + box.Width;
    const bool isDown = top == box.Y && bottom == box.Y + box.Height;
    if (isAcross && isDown) return {box.X, box.Y, 0, 0};
    // A side that it covers whole is cut off, as long as the rest is a rectangle.
    if (isAcross && top == box.Y) {
      box = {box.X, bottom, box.Width, box.Y + box.Height - bottom};
    } else if (isAcross && bottom == box.Y + box.Height) {
      box.Height = top - box.Y;
    } else if (isDown && left == box.X) {
      box = {right, box.Y, box.X + box.Width - right, box.Height};
    } else if (isDown && right == box.X + box.Width) {
      box.Width = left - box.X;
    }
  }
  return box;
}

std::vector<PixelRect> CoverInCells(const std::vector<PixelRect>& boxes, glm::ivec2 size, int cell) {
  const int columns = (size.x + cell - 1) / cell, rows = (size.y + cell - 1) / cell;
  if (columns <= 0 || rows <= 0) return {};
  std::vector<uint8_t> covered(static_cast<size_t>(columns) * rows);
  for (const PixelRect& box : boxes) {
    const int left = std::max(box.X, 0), top = std::max(box.Y, 0);
    const int right = std::min(box.X + box.Width, size.x), bottom = std::min(box.Y + box.Height, size.y);
    if (right <= left || bottom <= top) continue;
    for (int y = top / cell; y <= (bottom - 1) / cell; ++y) {
      std::fill_n(&covered[static_cast<size_t>(y) * columns + left / cell], (right - 1) / cell - left / cell + 1, 1);
    }
  }
  std::vector<PixelRect> rects;
  // Of `rects`, those whose run reaches the row above.
  std::vector<size_t> open, reaching;
  for (int y = 0; y < rows; ++y) {
    reaching.clear();
    const int top = y * cell, bottom = std::min(top + cell, size.y);
    for (int x = 0; x < columns;) {
      if (!covered[static_cast<size_t>(y) * columns + x]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < columns && covered[static_cast<size_t>(y) * columns + x]) ++x;
      const PixelRect run{start * cell, top, std::min(x * cell, size.x) - start * cell, bottom - top};
      const auto above =
          std::ranges::find_if(open, [&](size_t i) { return rects[i].X == run.X && rects[i].Width == run.Width; });
      if (above != open.end()) {
        rects[*above].Height = bottom - rects[*above].Y;
        reaching.push_back(*above);
      } else {
        reaching.push_back(rects.size());
        rects.push_back(run);
      }
    }
    std::swap(open, reaching);
  }
  return rects;
}

}  // namespace Hearth::Engine
