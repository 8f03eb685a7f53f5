// The root component of a cell's template, whose size along the list must be fixed.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "engine/ui/scroll_view.h"

namespace Hearth::Engine {

class ListCell : public Widget {
 public:
  int DataIndex = -1;

  // The list was asked to redraw its cells.
  virtual void RefreshCellView() {}
  // After each move: 0 with the cell in the middle of the view, rising with the square of the distance to 1 at an end.
  virtual void UpdateCurve(float /*rate*/) {}
};

}  // namespace Hearth::Engine
