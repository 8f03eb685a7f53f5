#include "engine/render/list_changes.h"

#include <algorithm>
#include <cstring>

namespace Hearth::Engine {
namespace {

using Batch = DrawList::Batch;

bool IsSameState(const Batch& a, const Batch& b) {
  return a.Page == b.Page && a.IsGrey == b.IsGrey && a.IsHalfSize == b.IsHalfSize && a.Clip == b.Clip;
}

class Comparison {
 public:
  Comparison(const DrawList& before, const DrawList& after, std::vector<Bounds>& boxes)
      : _before(before), _after(after), _boxes(boxes) {}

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
    // Neighbours, as a sprite's two halves are, share one box.
    if (!_boxes.empty() && _lastList == &list && _lastBatch == &batch && _lastTriangle + 1 == triangle) {
      Bounds& joined = _boxes.back();
      const Bounds both = joined.Union(box);
      const auto area = [](const Bounds& it) { return it.Size().x * it.Size().y; };
      if (area(both) <= area(joined) + area(box)) {
        joined = both;
        _lastTriangle = triangle;
        return;
      }
    }
    _boxes.push_back(box);
    _lastList = &list;
    _lastBatch = &batch;
    _lastTriangle = triangle;
  }

  const DrawList& _before;
  const DrawList& _after;
  std::vector<Bounds>& _boxes;
  const DrawList* _lastList = nullptr;
  const Batch* _lastBatch = nullptr;
  size_t _lastTriangle = 0;
  std::vector<size_t> _differing;
};

}  // namespace

std::vector<Bounds> ChangedBoxes(const DrawList& before, const DrawList& after,
                                 const std::function<bool(const DrawList::Batch&)>& isPageChanged) {
  std::vector<Bounds> boxes;
  Comparison(before, after, boxes).Batches(isPageChanged);
  return boxes;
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
