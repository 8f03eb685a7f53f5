// A table's file as lines of text cells under named columns, and the places in it that a fault can point to.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/vode_loader.h"

namespace Com::Orvan::Vode::Csv {

class Grid {
 public:
  struct Line {
    int Number = 0;
    std::vector<std::string> Cells;

    bool FillsAny(std::span<const int> columns) const;
  };

  // Throws TableError for broken quoting, a missing header, or a line that does not match the header.
  explicit Grid(const TableText& source);

  std::string File;
  bool IsExcerpt = false;
  Line Header;
  std::vector<Line> Lines;
  // The faults that do not stop the build.
  std::vector<std::string> Reports;

 private:
  void CheckShape();
};

// The whole file, one line of it, or one cell.
class Place {
 public:
  explicit Place(Grid& grid, int line = 0, std::string_view column = {}) : _grid(grid), _line(line), _column(column) {}

  [[noreturn]] void Fail(std::string_view reason) const;
  void Report(std::string_view reason) const;
  bool IsInExcerpt() const { return _grid.IsExcerpt; }

 private:
  std::string Describe(std::string_view reason) const;

  Grid& _grid;
  int _line;
  std::string_view _column;
};

}  // namespace Com::Orvan::Vode::Csv
