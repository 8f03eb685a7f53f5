#include "engine/render/list_changes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <queue>
#include <span>
#include <tuple>

namespace Hearth::Engine {
namespace {

using Batch = DrawList::Batch;

bool IsSameState(const Batch& a, const Batch& b) {
  return a.Page == b.Page && a.IsGrey == b.IsGrey && a.IsHalfSize == b.IsHalfSize && a.Clip == b.Clip &&
         a.IsOpaque == b.IsOpaque;
}

// The batches that the pairing takes alike: the first `first` at the same place, the last `last` at the same place
// from the end.
std::pair<size_t, size_t> PairedEnds(std::span<const Batch> was, std::span<const Batch> is) {
  const size_t least = std::min(was.size(), is.size());
  size_t first = 0;
  while (first < least && IsSameState(was[first], is[first])) ++first;
  size_t last = 0;
  while (last < least - first && IsSameState(was[was.size() - 1 - last], is[is.size() - 1 - last])) ++last;
  return {first, last};
}

class Comparison {
 public:
  Comparison(const DrawList& before, const DrawList& after, std::vector<ChangedTriangle>& changed)
      : _before(before), _after(after), _changed(changed), _beforeStarts(Starts(before)), _afterStarts(Starts(after)) {}

  void Batches(const std::function<bool(const Batch&)>& isPageChanged) {
    const auto& was = _before.Batches();
    const auto& is = _after.Batches();
    const auto [first, last] = PairedEnds(was, is);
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
  // common start and end, and between them, where one has more triangles than the other, those of the shorter each
  // paired with the longer's at the same place before some point and at the same place from the end after it, the
  // longer's between them unpaired. Of the points, the one that leaves the fewest pairs differing. Any pairing that
  // keeps both orders draws the same pixels wherever no triangle unpaired or differing from its pair lies.
  void Triangles(const Batch& old, const Batch& now) {
    // Most batches draw as they did: the same corners in the same order, every pair alike.
    if (old.IndexCount == now.IndexCount && old.VertexCount == now.VertexCount &&
        std::equal(_before.Indices().data() + old.FirstIndex,
                   _before.Indices().data() + old.FirstIndex + old.IndexCount,
                   _after.Indices().data() + now.FirstIndex) &&
        std::memcmp(_before.Vertices().data() + old.FirstVertex, _after.Vertices().data() + now.FirstVertex,
                    sizeof(DrawList::Vertex) * old.VertexCount) == 0) {
      return;
    }
    const size_t was = Triangles(old), is = Triangles(now), least = std::min(was, is);
    size_t first = 0;
    while (first < least && IsSame(old, first, now, first)) ++first;
    size_t last = 0;
    while (last < least - first && IsSame(old, was - 1 - last, now, is - 1 - last)) ++last;
    const size_t paired = least - first - last;
    const size_t oldShift = was - least, newShift = is - least;
    // Of the pairs at the same place, and at the same place from the end, those that differ, counted from `first`.
    _frontDiffers.clear();
    _backDiffers.clear();
    for (size_t k = 0; k < paired; ++k) _frontDiffers.push_back(!IsSame(old, first + k, now, first + k));
    if (oldShift + newShift == 0) {
      _backDiffers = _frontDiffers;
    } else {
      for (size_t k = 0; k < paired; ++k) {
        _backDiffers.push_back(!IsSame(old, first + k + oldShift, now, first + k + newShift));
      }
    }
    // The point: the pairs before it at the same place, those from it on at the same place from the end.
    size_t split = 0;
    ptrdiff_t differing = std::ranges::count(_backDiffers, 1), fewest = differing;
    for (size_t k = 0; k < paired; ++k) {
      differing += _frontDiffers[k] - _backDiffers[k];
      if (differing < fewest) {
        fewest = differing;
        split = k + 1;
      }
    }
    for (size_t k = 0; k < paired; ++k) {
      const bool isFront = k < split;
      if (!(isFront ? _frontDiffers[k] : _backDiffers[k])) continue;
      Add(_before, old, first + k + (isFront ? 0 : oldShift));
      Add(_after, now, first + k + (isFront ? 0 : newShift));
    }
    AddAll(_before, old, first + split, first + split + oldShift);
    AddAll(_after, now, first + split, first + split + newShift);
  }

  void AddAll(const DrawList& list, const Batch& batch, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) Add(list, batch, i);
  }

  void Add(const DrawList& list, const Batch& batch, size_t triangle) {
    const std::array<Vec2, 3> corners{Corner(list, batch, triangle, 0).Position,
                                      Corner(list, batch, triangle, 1).Position,
                                      Corner(list, batch, triangle, 2).Position};
    Bounds box{glm::min(corners[0], glm::min(corners[1], corners[2])),
               glm::max(corners[0], glm::max(corners[1], corners[2]))};
    if (batch.Clip) box = box.Intersection(*batch.Clip);
    // A triangle without area covers no pixel.
    if (box.IsEmpty()) return;
    _changed.push_back({corners, box, &list == &_before, PlaceOf(list, batch, triangle)});
  }

  const DrawList& _before;
  const DrawList& _after;
  std::vector<ChangedTriangle>& _changed;
  const std::vector<size_t> _beforeStarts, _afterStarts;
  std::vector<uint8_t> _frontDiffers, _backDiffers;
};

}  // namespace

std::vector<ChangedTriangle> ChangedTriangles(const DrawList& before, const DrawList& after,
                                              const std::function<bool(const DrawList::Batch&)>& isPageChanged) {
  std::vector<ChangedTriangle> changed;
  Comparison(before, after, changed).Batches(isPageChanged);
  return changed;
}

bool PairsOnOneSide(const DrawList& before, const DrawList& after, size_t mark) {
  const auto& was = before.Batches();
  const auto& is = after.Batches();
  if (mark > was.size() || mark > is.size()) return false;
  // Those paired at the same place lie on the same side.
  const size_t last = PairedEnds(was, is).second;
  for (size_t k = 0; k < last; ++k) {
    if ((was.size() - 1 - k < mark) != (is.size() - 1 - k < mark)) return false;
  }
  return true;
}

namespace {

// The whole pixels inside a box in screen units, less one at each side for the rounding of the corners' places; none
// where it is less than `least` a side.
std::optional<PixelRect> PixelsInside(const Bounds& box, float scale, float height, int least) {
  const int left = static_cast<int>(std::ceil(box.Min.x * scale)) + 1;
  const int right = static_cast<int>(std::floor(box.Max.x * scale)) - 1;
  const int top = static_cast<int>(std::ceil(height - box.Max.y * scale)) + 1;
  const int bottom = static_cast<int>(std::floor(height - box.Min.y * scale)) - 1;
  if (right - left < least || bottom - top < least) return std::nullopt;
  return PixelRect{left, top, right - left, bottom - top};
}

}  // namespace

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
      const auto inside = PixelsInside(box, scale, height, least);
      if (!inside) continue;
      const Bounds uv{glm::min(corner[0].Uv, corner[2].Uv), glm::max(corner[0].Uv, corner[2].Uv)};
      if (!isOpaque(batch, uv)) continue;
      rects.push_back({*inside, place + triangle});
      ++triangle;
    }
    place += triangles;
  }
  return rects;
}

std::vector<OpaqueRect> OpaqueRectsOfBoxes(const DrawList& list, float scale, float height, int least,
                                           const std::function<bool(const Batch&)>& isKept) {
  std::vector<OpaqueRect> rects;
  const auto& batches = list.Batches();
  size_t batch = 0;
  for (const DrawList::OpaqueBox& box : list.OpaqueBoxes()) {
    const auto inside = PixelsInside(box.Box, scale, height, least);
    if (!inside) continue;
    const size_t index = box.Triangle * 3;
    while (batch < batches.size() && batches[batch].FirstIndex + batches[batch].IndexCount <= index) ++batch;
    if (batch == batches.size()) break;
    if (isKept(batches[batch])) rects.push_back({*inside, box.Triangle});
  }
  return rects;
}

void OpaqueNear::Reset(std::span<const OpaqueRect> rects, glm::ivec2 size, size_t before) {
  _all.clear();
  for (const OpaqueRect& rect : rects) {
    if (rect.Triangle < before && rect.Rect.Width > 0 && rect.Rect.Height > 0) _all.push_back(rect);
  }
  _columns = std::max((size.x + Square - 1) / Square, 1);
  _rows = std::max((size.y + Square - 1) / Square, 1);
  _starts.assign(static_cast<size_t>(_columns) * _rows + 1, 0);
  // Of the squares from which two by two meet the rectangle, the first and last of each axis.
  const auto reach = [&](const PixelRect& it) {
    return std::array<int, 4>{
        std::clamp(it.X / Square - 1, 0, _columns - 1), std::clamp((it.X + it.Width - 1) / Square, 0, _columns - 1),
        std::clamp(it.Y / Square - 1, 0, _rows - 1), std::clamp((it.Y + it.Height - 1) / Square, 0, _rows - 1)};
  };
  for (const OpaqueRect& rect : _all) {
    const auto [left, right, top, bottom] = reach(rect.Rect);
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) ++_starts[static_cast<size_t>(y) * _columns + x + 1];
    }
  }
  for (size_t i = 1; i < _starts.size(); ++i) _starts[i] += _starts[i - 1];
  _near.resize(_starts.back());
  std::vector<uint32_t> fill(_starts.begin(), _starts.end() - 1);
  for (const OpaqueRect& rect : _all) {
    const auto [left, right, top, bottom] = reach(rect.Rect);
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) _near[fill[static_cast<size_t>(y) * _columns + x]++] = rect;
    }
  }
}

std::span<const OpaqueRect> OpaqueNear::Near(const PixelRect& box) const {
  // A box within two squares by two, from a square within the window, is given that square's.
  if (box.X < 0 || box.Y < 0) return _all;
  const int x = box.X / Square, y = box.Y / Square;
  if (x >= _columns || y >= _rows || box.X + box.Width > (x + 2) * Square || box.Y + box.Height > (y + 2) * Square) {
    return _all;
  }
  const size_t square = static_cast<size_t>(y) * _columns + x;
  return std::span(_near).subspan(_starts[square], _starts[square + 1] - _starts[square]);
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

void ChangedCells::Reset(glm::ivec2 size, int cell) {
  _size = size;
  _cell = cell;
  _columns = std::max((size.x + cell - 1) / cell, 0);
  _rows = std::max((size.y + cell - 1) / cell, 0);
  _marked.assign(static_cast<size_t>(_columns) * _rows, 0);
  _markedCount = 0;
}

void ChangedCells::MarkAll(const PixelRect& rect) {
  const int left = std::max(rect.X, 0), top = std::max(rect.Y, 0);
  const int right = std::min(rect.X + rect.Width, _size.x), bottom = std::min(rect.Y + rect.Height, _size.y);
  if (right <= left || bottom <= top) return;
  for (int row = top / _cell; row <= (bottom - 1) / _cell; ++row) {
    uint8_t* cells = &_marked[static_cast<size_t>(row) * _columns];
    for (int column = left / _cell; column <= (right - 1) / _cell; ++column) {
      _markedCount += cells[column] == 0;
      cells[column] = 1;
    }
  }
}

PixelRect ChangedCells::MarkedWithin(const PixelRect& rect) const {
  const int left = std::max(rect.X, 0), top = std::max(rect.Y, 0);
  const int right = std::min(rect.X + rect.Width, _size.x), bottom = std::min(rect.Y + rect.Height, _size.y);
  if (right <= left || bottom <= top || _marked.empty()) return {};
  const int first = left / _cell, last = (right - 1) / _cell;
  int lowest = last + 1, highest = first - 1, topRow = -1, bottomRow = -1;
  for (int row = top / _cell; row <= (bottom - 1) / _cell; ++row) {
    const uint8_t* cells = &_marked[static_cast<size_t>(row) * _columns];
    const uint8_t* from = std::find(cells + first, cells + last + 1, uint8_t{1});
    if (from == cells + last + 1) continue;
    const uint8_t* to =
        std::find(std::make_reverse_iterator(cells + last + 1), std::make_reverse_iterator(from), uint8_t{1}).base();
    lowest = std::min(lowest, static_cast<int>(from - cells));
    highest = std::max(highest, static_cast<int>(to - cells) - 1);
    if (topRow < 0) topRow = row;
    bottomRow = row;
  }
  if (topRow < 0) return {};
  const int x = std::max(lowest * _cell, left), y = std::max(topRow * _cell, top);
  return {x, y, std::min((highest + 1) * _cell, right) - x, std::min((bottomRow + 1) * _cell, bottom) - y};
}

void ChangedCells::MarkRun(int row, int left, int right) {
  std::fill_n(&_marked[static_cast<size_t>(row) * _columns + left / _cell], (right - 1) / _cell - left / _cell + 1, 1);
}

void ChangedCells::Mark(const std::array<Vec2, 3>& corners, const PixelRect& reach, size_t triangle,
                        std::span<const OpaqueRect> opaque) {
  const int left = std::max(reach.X, 0), top = std::max(reach.Y, 0);
  const int right = std::min(reach.X + reach.Width, _size.x), bottom = std::min(reach.Y + reach.Height, _size.y);
  if (right <= left || bottom <= top) return;
  _hiding.clear();
  for (const OpaqueRect& over : opaque) {
    const PixelRect& it = over.Rect;
    if (over.Triangle > triangle && it.X < right && it.X + it.Width > left && it.Y < bottom && it.Y + it.Height > top) {
      _hiding.push_back(it);
    }
  }
  for (int row = top / _cell; row <= (bottom - 1) / _cell; ++row) {
    const int rowTop = std::max(row * _cell, top), rowBottom = std::min((row + 1) * _cell, bottom);
    // How far across the triangle reaches within the margin of these rows of pixels: its corners between them and
    // where its edges cross their margin's top and bottom.
    const float from = static_cast<float>(rowTop) - Margin, to = static_cast<float>(rowBottom) + Margin;
    float least = std::numeric_limits<float>::max(), most = std::numeric_limits<float>::lowest();
    for (int i = 0; i < 3; ++i) {
      const Vec2 a = corners[i], b = corners[(i + 1) % 3];
      if (a.y >= from && a.y <= to) {
        least = std::min(least, a.x);
        most = std::max(most, a.x);
      }
      for (const float y : {from, to}) {
        if ((a.y < y) == (b.y < y)) continue;
        const float x = a.x + std::clamp((y - a.y) / (b.y - a.y), 0.0f, 1.0f) * (b.x - a.x);
        least = std::min(least, x);
        most = std::max(most, x);
      }
    }
    if (least > most) continue;
    const int runLeft = std::max(left, static_cast<int>(std::floor(least - Margin)));
    const int runRight = std::min(right, static_cast<int>(std::ceil(most + Margin)));
    if (runRight <= runLeft) continue;
    // Less what an opaque rectangle drawn after it covers of these rows whole.
    _runs.clear();
    _runs.emplace_back(runLeft, runRight);
    for (const PixelRect& it : _hiding) {
      if (it.Y > rowTop || it.Y + it.Height < rowBottom) continue;
      _nextRuns.clear();
      for (const auto& [start, end] : _runs) {
        if (start < it.X) _nextRuns.emplace_back(start, std::min(end, it.X));
        if (end > it.X + it.Width) _nextRuns.emplace_back(std::max(start, it.X + it.Width), end);
      }
      std::swap(_runs, _nextRuns);
      if (_runs.empty()) break;
    }
    for (const auto& [start, end] : _runs) MarkRun(row, start, end);
  }
}

std::vector<PixelRect> ChangedCells::Cover(int times) const {
  const int cell = _cell * times;
  const int columns = (_columns + times - 1) / times, rows = (_rows + times - 1) / times;
  // On the grid's own cells the marks are read as they are.
  std::vector<uint8_t> coarser;
  if (times != 1) {
    coarser.resize(static_cast<size_t>(columns) * rows);
    for (int y = 0; y < _rows; ++y) {
      for (int x = 0; x < _columns; ++x) {
        if (_marked[static_cast<size_t>(y) * _columns + x])
          coarser[static_cast<size_t>(y / times) * columns + x / times] = 1;
      }
    }
  }
  const std::vector<uint8_t>& covered = times != 1 ? coarser : _marked;
  std::vector<PixelRect> rects;
  // Of `rects`, those whose run reaches the row above, from the left.
  std::vector<size_t> open, reaching;
  for (int y = 0; y < rows; ++y) {
    reaching.clear();
    const int top = y * cell, bottom = std::min(top + cell, _size.y);
    const uint8_t* row = covered.data() + static_cast<size_t>(y) * columns;
    size_t next = 0;
    for (int x = 0; x < columns;) {
      // Eight cells at a time past those unmarked, which are most.
      uint64_t eight = 0;
      if (x + 8 <= columns && (std::memcpy(&eight, row + x, 8), eight == 0)) {
        x += 8;
        continue;
      }
      if (!row[x]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < columns && row[x]) ++x;
      const PixelRect run{start * cell, top, std::min(x * cell, _size.x) - start * cell, bottom - top};
      // The runs of a row lie apart from the left, so the one above that starts where this one does is found in turn.
      while (next < open.size() && rects[open[next]].X < run.X) ++next;
      if (next < open.size() && rects[open[next]].X == run.X && rects[open[next]].Width == run.Width) {
        const size_t above = open[next++];
        rects[above].Height = bottom - rects[above].Y;
        reaching.push_back(above);
      } else {
        reaching.push_back(rects.size());
        rects.push_back(run);
      }
    }
    std::swap(open, reaching);
  }
  return rects;
}

namespace {

int64_t AreaOf(const PixelRect& rect) { return static_cast<int64_t>(rect.Width) * rect.Height; }

PixelRect BoxOf(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.X, b.X), top = std::min(a.Y, b.Y);
  const int right = std::max(a.X + a.Width, b.X + b.Width), bottom = std::max(a.Y + a.Height, b.Y + b.Height);
  return {left, top, right - left, bottom - top};
}

bool Holds(const PixelRect& outer, const PixelRect& inner) {
  return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.Width <= outer.X + outer.Width &&
         inner.Y + inner.Height <= outer.Y + outer.Height;
}

bool Meet(const PixelRect& a, const PixelRect& b) {
  return a.X < b.X + b.Width && b.X < a.X + a.Width && a.Y < b.Y + b.Height && b.Y < a.Y + a.Height;
}

// What joining two rectangles adds to the pixels drawn: less than nothing where they overlap.
int64_t AddedByJoining(const PixelRect& a, const PixelRect& b) { return AreaOf(BoxOf(a, b)) - AreaOf(a) - AreaOf(b); }

}  // namespace

std::vector<PixelRect> JoinCheapest(std::vector<PixelRect> rects, size_t most) {
  std::erase_if(rects, [](const PixelRect& rect) { return rect.Width <= 0 || rect.Height <= 0; });
  most = std::max<size_t>(most, 1);
  if (rects.size() <= most) return rects;
  const size_t count = rects.size();
  // Each rectangle's cheapest partner, as it stood when it was found: it is found again only when its candidate comes
  // up and a join has since taken the partner or changed it.
  struct Partner {
    int64_t Added = 0;
    size_t Rect = 0;
    unsigned Version = 0;
  };
  struct Candidate {
    int64_t Added;
    size_t Rect;
    unsigned Found;

    bool operator>(const Candidate& other) const { return std::tie(Added, Rect) > std::tie(other.Added, other.Rect); }
  };
  std::vector<uint8_t> isLive(count, 1);
  std::vector<unsigned> versions(count, 0), found(count, 0);
  std::vector<Partner> partners(count);
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
  const auto choose = [&](size_t rect, const Partner& partner) {
    partners[rect] = partner;
    queue.push({partner.Added, rect, ++found[rect]});
  };
  const auto findPartner = [&](size_t rect) {
    std::optional<Partner> best;
    for (size_t other = 0; other < count; ++other) {
      if (other == rect || !isLive[other]) continue;
      const int64_t added = AddedByJoining(rects[rect], rects[other]);
      if (!best || added < best->Added) best = Partner{added, other, versions[other]};
    }
    if (best) choose(rect, *best);
  };
  for (size_t rect = 0; rect < count; ++rect) findPartner(rect);
  size_t live = count;
  while (live > most && !queue.empty()) {
    const Candidate next = queue.top();
    queue.pop();
    if (!isLive[next.Rect] || found[next.Rect] != next.Found) continue;
    const Partner partner = partners[next.Rect];
    if (!isLive[partner.Rect] || versions[partner.Rect] != partner.Version) {
      findPartner(next.Rect);
      continue;
    }
    PixelRect box = BoxOf(rects[next.Rect], rects[partner.Rect]);
    // The rectangles stay apart: one that the box meets is taken into it, and the box grows to hold it.
    for (bool isGrown = true; isGrown;) {
      isGrown = false;
      for (size_t other = 0; other < count; ++other) {
        if (other != next.Rect && isLive[other] && Meet(box, rects[other])) {
          isGrown = isGrown || !Holds(box, rects[other]);
          box = BoxOf(box, rects[other]);
          isLive[other] = 0;
          --live;
        }
      }
    }
    rects[next.Rect] = box;
    ++versions[next.Rect];
    findPartner(next.Rect);
    // The box may be a cheaper partner for the others than theirs.
    for (size_t other = 0; other < count; ++other) {
      if (other == next.Rect || !isLive[other]) continue;
      const int64_t added = AddedByJoining(rects[other], box);
      if (added < partners[other].Added) choose(other, {added, next.Rect, versions[next.Rect]});
    }
  }
  std::vector<PixelRect> joined;
  for (size_t rect = 0; rect < count; ++rect) {
    if (isLive[rect]) joined.push_back(rects[rect]);
  }
  return joined;
}

}  // namespace Hearth::Engine
