/*
 * Cuts a table's text into records of cells, takes the first record as the header and checks that
 * the others are as wide. Splitter drives the CSV parser, whose callbacks build one open record
 * and then move it to the finished lines. Grid keeps the result, and Place turns a position in it
 * into a message that is either thrown or added to the grid's Reports. Once a Grid is constructed,
 * a header index is a valid index into the cells of each line.
 */
#include "gamedata/sheet/grid.h"

#include <csv.h>
#include <fmt/format.h>

namespace Com::Orvan::Vode::Csv {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Feeds the parser one line of text at a time, so that each record knows the line on which it starts.
class Splitter {
 public:
  // Strict mode makes a stray quote an error, and CSV_STRICT_FINI does the same for a quote still
  // open at the end.
  explicit Splitter(Grid& grid) : _grid(grid) { csv_init(&_parser, CSV_STRICT | CSV_STRICT_FINI); }
  Splitter(const Splitter&) = delete;
  Splitter& operator=(const Splitter&) = delete;
  ~Splitter() { csv_free(&_parser); }

  std::vector<Grid::Line> Split(std::string_view text) {
    // Left in, the mark would become part of the first column's name, or hide a leading '#'.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    for (int number = 1; !text.empty(); ++number) {
      // Takes the line with its newline. Without one, find gives npos, the minimum is size - 1,
      // and the rest of the text is taken.
      const std::string_view line = text.substr(0, std::min(text.find('\n'), text.size() - 1) + 1);
      text.remove_prefix(line.size());
      Feed(line, number);
    }
    // Also flushes a last record that has no newline. An unclosed quote swallows the lines after
    // it, so the fault names the line where the record began.
    if (csv_fini(&_parser, OnCell, OnEnd, this) != 0) Place(_grid, _open.Number).Fail("a quote is not closed");
    return std::move(_lines);
  }

 private:
  void Feed(std::string_view line, int number) {
    // Blank lines and '#' lines are skipped only between records; inside a quoted cell that spans
    // lines they are data.
    if (_open.Number == 0) {
      const size_t first = line.find_first_not_of(" \t\r\n");
      if (first == std::string_view::npos || line[first] == '#') return;
      _open.Number = number;
    }
    // The parser returns fewer bytes than it was given when it stops at an error.
    if (csv_parse(&_parser, line.data(), line.size(), OnCell, OnEnd, this) != line.size()) {
      Place(_grid, number).Fail(fmt::format("a stray quote in cell {}", _open.Cells.size() + 1));
    }
  }

  // Copies the bytes, since the parser reuses its buffer for the next cell.
  static void OnCell(void* text, size_t size, void* self) {
    static_cast<Splitter*>(self)->_open.Cells.emplace_back(std::string_view(static_cast<const char*>(text), size));
  }
  static void OnEnd(int /*terminator*/, void* self) {
    auto& splitter = *static_cast<Splitter*>(self);
    // Leaves an empty record numbered 0, which tells Feed that the next line may start a new one.
    splitter._lines.push_back(std::exchange(splitter._open, {}));
  }

  Grid& _grid;
  csv_parser _parser{};
  Grid::Line _open;  // Numbered 0 between records.
  std::vector<Grid::Line> _lines;
};

}  // namespace

bool Grid::Line::FillsAny(std::span<const int> columns) const {
  return std::ranges::any_of(columns, [&](int column) { return !Cells[column].empty(); });
}

Grid::Grid(const TableText& source) : File(source.File), IsExcerpt(source.IsExcerpt) {
  // Splitter uses the grid only to name faults, and for that File is already set.
  Lines = Splitter(*this).Split(source.Text);
  if (Lines.empty()) Place(*this).Fail("there is no header");
  Header = std::move(Lines.front());
  Lines.erase(Lines.begin());
  CheckShape();
}

void Grid::CheckShape() {
  const std::vector<std::string>& names = Header.Cells;
  for (const std::string& name : names) {
    if (name.empty()) Place(*this, Header.Number).Fail("a column has no name");
    if (std::ranges::count(names, name) > 1) Place(*this, Header.Number, name).Fail("the column is repeated");
  }
  for (const Line& line : Lines) {
    const size_t size = line.Cells.size();
    // With five columns and three cells, names[3] is the first column without a cell.
    if (size < names.size()) Place(*this, line.Number, names[size]).Fail("the line ends before this column");
    if (size > names.size()) Place(*this, line.Number, names.back()).Fail("the line goes on after the last column");
  }
}

void Place::Fail(std::string_view reason) const { throw TableError(Describe(reason)); }

void Place::Report(std::string_view reason) const { _grid.Reports.push_back(Describe(reason)); }

std::string Place::Describe(std::string_view reason) const {
  if (_line == 0) return fmt::format("{}: {}", _grid.File, reason);
  if (_column.empty()) return fmt::format("{}:{}: {}", _grid.File, _line, reason);
  return fmt::format("{}:{}: column {}: {}", _grid.File, _line, _column, reason);
}

}  // namespace Com::Orvan::Vode::Csv
