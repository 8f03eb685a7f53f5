/*
 * Matches the columns that a row type describes with the header, then reads the rows through the
 * same description. Sheet::Read walks the description twice over one Layout: the first walk
 * appends the column indices of each field, and the second takes them back by position. A Describe
 * must therefore make the same calls in the same order whatever its fields hold.
 */
#include "gamedata/sheet/sheet.h"

namespace Com::Orvan::Vode::Csv {

namespace {

constexpr std::string_view NoteColumn = "note";
constexpr std::string_view RunningNumber = "{0}";

}  // namespace

std::vector<int> Layout::OwnColumns() const {
  std::vector<int> columns;
  for (const std::vector<int>& field : Fields) columns.insert(columns.end(), field.begin(), field.end());
  return columns;
}

// Goes down through nested sub-rows, so that Read sees the columns of every level.
std::vector<int> Layout::AllColumns() const {
  std::vector<int> columns = OwnColumns();
  for (const Layout& subRow : SubRows) std::ranges::copy(subRow.AllColumns(), std::back_inserter(columns));
  return columns;
}

// Checked cell by cell, so a fault names its column; a blank cell is neither parsed nor checked.
void Columns::operator()(Resource& field, std::string_view name) {
  ReadCells(name, [&](std::string_view text, const Place& place) {
    ParseCell(text, field, place);
    ResourceValidatorService::ValidateResource(field, place);
  });
}

// One resource per cell. Blank cells add nothing, so filling cost_1 and cost_3 gives two entries.
void Columns::operator()(std::vector<Resource>& field, std::string_view name) {
  ReadCells(name, [&](std::string_view text, const Place& place) {
    ParseCell(text, field.emplace_back(), place);
    ResourceValidatorService::ValidateResource(field.back(), place);
  });
}

void Columns::Product(std::string& field, std::string_view name, int productType) {
  (*this)(field, name);
  // While matching there is no line, and RowPlace would take the front of an empty span.
  if (!IsMatching()) Purchase::PurchaseDataValidatorService::Validate(field, productType, RowPlace());
}

void Columns::Product(std::vector<std::string>& field, std::string_view name, int productType) {
  (*this)(field, name);
  for (const std::string& id : field) Purchase::PurchaseDataValidatorService::Validate(id, productType, RowPlace());
}

// Reads only the row's first line; its further lines matter to sub-rows alone. The counter must
// advance for blank cells too, to stay in step with the layout.
void Columns::ReadCells(std::string_view name, const CellReader& read) {
  if (IsMatching()) return _layout.Fields.push_back(Match(name));

  const Grid::Line& line = _lines.front();
  for (const int column : _layout.Fields[_nextField++]) {
    if (!line.Cells[column].empty()) read(line.Cells[column], Place(_grid, line.Number, _grid.Header.Cells[column]));
  }
}

// "cost_{0}" tries cost_1, cost_2 and so on up to the first gap. With cost_1, cost_2 and cost_4 it
// returns two columns, and Read then refuses cost_4 as unknown.
std::vector<int> Columns::Match(std::string_view name) const {
  const std::vector<std::string>& header = _grid.Header.Cells;
  const bool isNumbered = name.ends_with(RunningNumber);
  std::vector<int> columns;
  do {
    const std::string wanted = fmt::format(fmt::runtime(name), columns.size() + 1);
    const auto found = std::ranges::find(header, wanted);
    if (found == header.end()) {
      // Only the first name is required, and an excerpt may lack even that; its field then gets an
      // empty list, which keeps later fields in position.
      if (columns.empty() && !_grid.IsExcerpt) Place(_grid, _grid.Header.Number, wanted).Fail("the column is missing");
      break;
    }
    columns.push_back(static_cast<int>(found - header.begin()));
  } while (isNumbered);
  return columns;
}

std::vector<Columns::Lines> Columns::SplitIntoRows(const Layout& layout) const {
  const std::vector<int> own = layout.OwnColumns();
  const std::vector<int> all = layout.AllColumns();
  std::vector<Lines> rows;
  for (const Grid::Line& line : _lines) {
    if (line.FillsAny(own)) {
      rows.emplace_back(&line, 1);
    } else if (!rows.empty()) {
      // Lines lie next to each other, so one more element is exactly the current line.
      rows.back() = Lines(rows.back().data(), rows.back().size() + 1);
    } else if (line.FillsAny(all)) {
      if (!_grid.IsExcerpt) Place(_grid, line.Number, _grid.Header.Cells[own.front()]).Fail("a sub-row has no row");
      rows.emplace_back(&line, 1);
    }
  }
  return rows;
}

void Sheet::Read(const std::function<void(Columns& file)>& describe) {
  Layout layout;
  Columns matcher(_grid, layout, {});
  describe(matcher);

  const std::vector<int> known = layout.AllColumns();
  for (int column = 0; const std::string& name : _grid.Header.Cells) {
    // The increment sits in the first operand because that one is evaluated for each name; after
    // the && it would be skipped for known columns.
    if (!Contains(known, column++) && name != NoteColumn) {
      Place(_grid, _grid.Header.Number, name).Fail("the table has no such column");
    }
  }
  // A reader without lines would count as a matcher and append to the layout again.
  if (_grid.Lines.empty()) return;
  Columns reader(_grid, layout, _grid.Lines);
  describe(reader);
}

}  // namespace Com::Orvan::Vode::Csv
