// A scroll view that makes only the cells in view and reuses them.
//
//   _list->Show<MailCell>("mail_cell", _mails.size(), [this](MailCell& cell, int row) { cell.Set(_mails[row]); });
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/list_cell.h"
#include "engine/ui/scroll_view.h"

namespace Hearth::Engine {

class RecyclingList;

// For a list whose cells differ in size or kind.
class ListSource {
 public:
  virtual ~ListSource() = default;

  virtual int GetNumberOfCells(RecyclingList& scroller) = 0;
  // Along the list.
  virtual float GetCellViewSize(RecyclingList& scroller, int dataIndex) = 0;
  // A cell from TakeCell, filled; null leaves a gap.
  virtual ListCell* GetCellView(RecyclingList& scroller, int dataIndex) = 0;
};

// Reads gap, padding and columns (cells side by side across the list) from its own Rect's attributes.
class RecyclingList : public ScrollView {
 public:
  // Shows `count` cells of one template from the start. `fill` is called for each as it comes into view, and again
  // by RefreshCells.
  template <class Cell>
  void Show(std::string address, size_t count, std::function<void(Cell&, int dataIndex)> fill) {
    ShowUniform(std::move(address), static_cast<int>(count),
                [fill](ListCell& cell, int dataIndex) { fill(dynamic_cast<Cell&>(cell), dataIndex); });
  }

  // The source must outlive its use; null empties the list. Nothing shows until ReloadData.
  void SetSource(ListSource* source);
  void ReloadData(float normalizedPosition = 0);
  void RefreshCells();
  // `align` is 0 for the start of the view, 0.5 for its middle and 1 for its end.
  void JumpTo(int dataIndex, float align = 0) { SetPosition(PositionOfIndex(dataIndex, align)); }
  float PositionOfIndex(int dataIndex, float align = 0) const;

  int CellCount() const { return _count; }
  // Null while that row is out of view.
  ListCell* GetCellViewAtDataIndex(int dataIndex) const;
  std::vector<ListCell*> VisibleCells() const;

  // For a source: an idle or new cell of that template, and that template's size along the list.
  ListCell& TakeCell(const std::string& address);
  float CellSize(const std::string& address);

 protected:
  void OnMoved() override;

 private:
  using Filler = std::function<void(ListCell&, int)>;
  class UniformSource;

  // One row of a vertical list or one column of a horizontal one.
  struct Line {
    float Start, End;
  };

  // The cells made from one template. The inactive ones are idle.
  struct Kind {
    float Size = 0;
    std::vector<Ref<ListCell>> Cells;
  };

  void ShowUniform(std::string address, int count, Filler fill);
  void MeasureLines();
  void Recycle(int firstKept, int endKept);
  void ShowCell(int dataIndex);
  void PlaceCell(ListCell& cell);
  int Lanes() const { return GetRect().GetPlacement().Columns; }

  ListSource* _source = nullptr;
  std::shared_ptr<ListSource> _ownSource;
  Filler _refill;
  int _count = 0;
  std::vector<Line> _lines;
  std::map<int, Ref<ListCell>> _shown;
  std::map<std::string, Kind> _kinds;
};

}  // namespace Hearth::Engine
