/*
 * Measures where every line of cells starts and ends, then keeps cells only for the lines that
 * overlap the view. ReloadData measures and sets the position, which leads through MoveTo to
 * OnMoved. That puts away the cells that left the view before it asks the source for new ones, so
 * TakeCell can hand the same cells out again. A cell's active flag alone tells whether it is idle.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

#include "engine/core/content.h"
#include "engine/scene/templates.h"

namespace Hearth::Engine {

class RecyclingList::UniformSource : public ListSource {
 public:
  UniformSource(std::string address, int count, Filler fill)
      : _address(std::move(address)), _count(count), _fill(std::move(fill)) {}

  int GetNumberOfCells(RecyclingList&) override { return _count; }
  float GetCellViewSize(RecyclingList& list, int) override { return list.CellSize(_address); }
  ListCell* GetCellView(RecyclingList& list, int dataIndex) override {
    ListCell& cell = list.TakeCell(_address);
    cell.DataIndex = dataIndex;
    _fill(cell, dataIndex);
    return &cell;
  }

 private:
  std::string _address;
  int _count;
  Filler _fill;
};

void RecyclingList::ShowUniform(std::string address, int count, Filler fill) {
  _ownSource = std::make_shared<UniformSource>(std::move(address), count, fill);
  SetSource(_ownSource.get());
  // SetSource clears _refill, so this has to come after it.
  _refill = std::move(fill);
  ReloadData();
}

void RecyclingList::SetSource(ListSource* source) {
  _source = source;
  _refill = nullptr;
  _count = 0;
  _lines.clear();
  // An empty range keeps nothing, so all shown cells become idle.
  Recycle(0, 0);
}

void RecyclingList::ReloadData(float normalizedPosition) {
  // OnMoved fills only rows that are not shown yet, so cells left in place would keep their old
  // data.
  Recycle(0, 0);
  MeasureLines();
  SetNormalizedPosition(normalizedPosition);
}

// Works on the cells in view only and doesn't ask the source again, so a changed count or size
// needs ReloadData.
void RecyclingList::RefreshCells() {
  for (ListCell* cell : VisibleCells()) {
    if (_refill) _refill(*cell, cell->DataIndex);
    cell->RefreshCellView();
  }
}

void RecyclingList::MeasureLines() {
  const Placement& placement = GetRect().GetPlacement();
  const float gap = placement.Gap[Axis()];
  const float lead = Axis() == 0 ? placement.Padding.Left : placement.Padding.Top;
  _count = _source ? _source->GetNumberOfCells(*this) : 0;
  _lines.clear();
  for (int first = 0; first < _count; first += Lanes()) {
    const float start = _lines.empty() ? lead : _lines.back().End + gap;
    _lines.push_back({start, start + _source->GetCellViewSize(*this, first)});
  }
  // The last End already includes the leading padding, hence the subtraction: 340 + 50 - 20 = 370.
  Content().SetLength(Axis(), _lines.empty() ? 0 : _lines.back().End + placement.Padding.Total()[Axis()] - lead);
}

float RecyclingList::PositionOfIndex(int dataIndex, float align) const {
  if (_lines.empty()) return 0;
  const Line line = _lines[std::clamp(dataIndex, 0, _count - 1) / Lanes()];
  // Lines up the same share of the line and of the view: a line from 300 to 400 in a view of 500
  // gives 350 - 250 = 100 for the middle. The result can lie out of range, and SetPosition clamps
  // it.
  return std::lerp(line.Start, line.End, align) - ViewLength() * align;
}

ListCell* RecyclingList::GetCellViewAtDataIndex(int dataIndex) const {
  const auto found = _shown.find(dataIndex);
  return found == _shown.end() ? nullptr : found->second.Get();
}

std::vector<ListCell*> RecyclingList::VisibleCells() const {
  std::vector<ListCell*> cells;
  for (const auto& [index, cell] : _shown) {
    if (cell) cells.push_back(cell.Get());
  }
  return cells;
}

ListCell& RecyclingList::TakeCell(const std::string& address) {
  Kind& kind = _kinds[address];
  for (const auto& cell : kind.Cells) {
    // A cell handed out is active at once, so a second call gets a different one.
    if (!cell || cell->GetNode().IsActiveSelf()) continue;
    cell->SetActive(true);
    return *cell;
  }
  auto& cell = Templates::Instantiate<ListCell>(address, Content().GetNode());
  kind.Size = cell.GetRect().GetPlacement().FixedSize[Axis()];
  if (kind.Size <= 0) throw ContentError("The list cell " + address + " has no fixed size along its list");
  kind.Cells.emplace_back(cell);
  cell.SetActive(true);
  return cell;
}

float RecyclingList::CellSize(const std::string& address) {
  // Makes one cell to learn the size and leaves it idle for the first row to use.
  if (!_kinds.contains(address)) TakeCell(address).SetActive(false);
  return _kinds[address].Size;
}

void RecyclingList::OnMoved() {
  const auto first = std::ranges::upper_bound(_lines, Position(), {}, &Line::End);
  const auto end = std::ranges::lower_bound(_lines, Position() + ViewLength(), {}, &Line::Start);
  const int firstIndex = static_cast<int>(first - _lines.begin()) * Lanes();
  const int endIndex = static_cast<int>(end - _lines.begin()) * Lanes();
  Recycle(firstIndex, endIndex);
  // The last line may be part empty, so endIndex can exceed the count.
  for (int index = firstIndex; index < std::min(endIndex, _count); ++index) {
    if (!_shown.contains(index)) ShowCell(index);
  }
  for (ListCell* cell : VisibleCells()) PlaceCell(*cell);
}

void RecyclingList::Recycle(int firstKept, int endKept) {
  // Walks a copy, because erasing from the map being walked would invalidate the loop's iterator.
  for (const auto& [index, cell] : std::map(_shown)) {
    if (index >= firstKept && index < endKept) continue;
    _shown.erase(index);
    if (!cell) continue;
    cell->SetActive(false);
    cell->GetNode().MarkReused();
  }
}

void RecyclingList::ShowCell(int dataIndex) {
  ListCell* cell = _source->GetCellView(*this, dataIndex);
  // Null is stored too, so that a gap isn't asked for again on each move.
  _shown[dataIndex] = cell;
  if (!cell) return;
  cell->DataIndex = dataIndex;
  // Keeps the tree in the order of the rows, whichever cell was reused.
  cell->GetNode().SetSiblingIndex(static_cast<int>(std::distance(_shown.begin(), _shown.find(dataIndex))));
}

void RecyclingList::PlaceCell(ListCell& cell) {
  const int across = 1 - Axis();
  const Line line = _lines[cell.DataIndex / Lanes()];
  const float middle = (line.Start + line.End) / 2;
  // Lanes are centred on zero: -0.5 and 0.5 for two, -1, 0 and 1 for three.
  const float lane = cell.DataIndex % Lanes() - (Lanes() - 1) / 2.0f;
  Rect& rect = cell.GetRect();
  const float pitch = rect.GetPlacement().FixedSize[across] + GetRect().GetPlacement().Gap[across];

  // Measured from the content's middle. In a vertical content of 370, a line whose middle is at 70
  // gets 70 - 185 = -115, which Direction turns into 115 upward.
  Vec2 offset = Direction() * (middle - Content().GetPlacement().FixedSize[Axis()] / 2);
  // Since y points up, the sign makes the lanes of a horizontal list run from top to bottom.
  offset[across] = lane * pitch * (across == 0 ? 1 : -1);
  rect.SetLength(Axis(), line.End - line.Start);
  rect.SetOffset(offset);

  // Runs from -1 at the view's start to 1 at its end. At position 100 in a view of 400, a middle
  // at 200 gives -0.5, and the cell gets 0.25.
  const float fromMiddle = 2 * (middle - Position()) / ViewLength() - 1;
  cell.UpdateCurve(std::min(fromMiddle * fromMiddle, 1.0f));
}

}  // namespace Hearth::Engine
