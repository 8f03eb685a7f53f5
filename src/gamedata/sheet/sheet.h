// Reads typed rows from a grid. A row type lists its columns once:
//
//   void CraftingItemData::Entry::Describe(Columns& column) {
//     column(craftingId, "craftingId");
//     column(costs, "cost_{0}");  // cost_1, cost_2, ...
//   }
//
// The list is walked once to match it with the header, and then once for each row. A blank cell leaves its field as it
// was. A row type may also have `void Validate(const Place&) const`, which runs when the row has been read.
#pragma once

#include <fmt/format.h>

#include <functional>

#include "gamedata/sheet/cells.h"
#include "gamedata/sheet/grid.h"
#include "gamedata/sheet/validators.h"

namespace Com::Orvan::Vode::Csv {

// Where the fields of one row type lie in a grid.
struct Layout {
  std::vector<std::vector<int>> Fields;  // The columns of each field, in the order of Describe.
  std::vector<Layout> SubRows;

  std::vector<int> OwnColumns() const;
  std::vector<int> AllColumns() const;
};

class Columns {
 public:
  // Resources go through the resource check.
  template <class T>
  void operator()(T& field, std::string_view name) {
    ReadCells(name, [&](std::string_view text, const Place& place) { ParseCell(text, field, place); });
  }
  void operator()(Resource& field, std::string_view name);
  void operator()(std::vector<Resource>& field, std::string_view name);

  template <class T>
  void Unchecked(T& field, std::string_view name) {
    this->operator()<T>(field, name);
  }

  // Product ids, which the catalogue must list with that type.
  void Product(std::string& field, std::string_view name, int productType);
  void Product(std::vector<std::string>& field, std::string_view name, int productType);

  // Calls `take(row, place)` for each sub-row, every one of which starts as a copy of `blank`.
  template <class Row, class Take>
  void ForEach(const Take& take, const Row& blank = {}) {
    if (IsMatching()) {
      Row row = blank;
      Columns matcher(_grid, _layout.SubRows.emplace_back(), {});
      return row.Describe(matcher);
    }
    Layout& layout = _layout.SubRows[_nextList++];
    for (const Lines lines : SplitIntoRows(layout)) {
      Row row = blank;
      Columns reader(_grid, layout, lines);
      row.Describe(reader);
      const Place place = reader.RowPlace();
      if constexpr (requires { row.Validate(place); }) row.Validate(place);
      take(std::move(row), place);
    }
  }

  template <class Row>
  void Rows(std::vector<Row>& rows) {
    ForEach<Row>([&](Row row, const Place&) { rows.push_back(std::move(row)); });
  }

  // A later row of a key replaces the earlier one in its place.
  template <class Key, class Row, class KeyOf>
  void Keyed(OrderedMap<Key, Row>& rows, KeyOf keyOf) {
    ForEach<Row>([&](Row row, const Place&) {
      const Key key = std::invoke(keyOf, row);
      rows.Replace(key, std::move(row));
    });
  }

  // A repeated key is an error.
  template <class Row>
  void Unique(OrderedMap<int, Row>& rows, int Row::* key) {
    ForEach<Row>([&](const Row& row, const Place& place) {
      if (!rows.emplace(row.*key, row).second) place.Fail(fmt::format("the key {} is repeated", row.*key));
    });
  }

 private:
  friend class Sheet;
  using Lines = std::span<const Grid::Line>;
  using CellReader = std::function<void(std::string_view text, const Place& place)>;

  // Without lines it matches the columns with the header and fills `layout`.
  Columns(Grid& grid, Layout& layout, Lines lines) : _grid(grid), _layout(layout), _lines(lines) {}

  bool IsMatching() const { return _lines.empty(); }
  Place RowPlace() const { return Place(_grid, _lines.front().Number); }
  void ReadCells(std::string_view name, const CellReader& read);
  std::vector<int> Match(std::string_view name) const;
  std::vector<Lines> SplitIntoRows(const Layout& layout) const;

  Grid& _grid;
  Layout& _layout;
  Lines _lines;  // The row's own line, then those of its further sub-rows.
  size_t _nextField = 0;
  size_t _nextList = 0;
};

// What a table's Convert reads: the rows of the whole file, by one of these calls.
class Sheet {
 public:
  explicit Sheet(Grid& grid) : _grid(grid) {}

  template <class Row, class Take>
  void ForEach(const Take& take, const Row& blank = {}) {
    Read([&](Columns& file) { file.ForEach<Row>(take, blank); });
  }
  template <class Row>
  std::vector<Row> Rows() {
    std::vector<Row> rows;
    Read([&](Columns& file) { file.Rows(rows); });
    return rows;
  }
  // Of a table of settings; all zero when there is no row.
  template <class Row>
  Row First() {
    const std::vector<Row> rows = Rows<Row>();
    return rows.empty() ? Row{} : rows.front();
  }
  template <class Key, class Row, class KeyOf>
  void Keyed(OrderedMap<Key, Row>& rows, KeyOf keyOf) {
    Read([&](Columns& file) { file.Keyed(rows, keyOf); });
  }
  template <class Row>
  void Unique(OrderedMap<int, Row>& rows, int Row::* key) {
    Read([&](Columns& file) { file.Unique(rows, key); });
  }

  // For a fault that belongs to no single line.
  Place Whole() const { return Place(_grid); }

 private:
  // The file is one row without columns, whose sub-rows are the table's rows.
  void Read(const std::function<void(Columns& file)>& describe);

  Grid& _grid;
};

// The first of some rows, or of a map's rows, that passes the test; null when none does.
template <class Row, class Test>
const Row* FindRow(const std::vector<Row>& rows, Test test) {
  const auto row = std::ranges::find_if(rows, test);
  return row == rows.end() ? nullptr : &*row;
}
template <class Key, class Row, class Test>
const Row* FindRow(const OrderedMap<Key, Row>& rows, Test test) {
  for (const auto& [key, row] : rows) {
    if (test(row)) return &row;
  }
  return nullptr;
}

// The keys of the rows that pass the test, in row order.
template <class Key, class Row, class Test>
std::vector<Key> KeysWhere(const OrderedMap<Key, Row>& rows, Test test) {
  std::vector<Key> keys;
  for (const auto& [key, row] : rows) {
    if (test(row)) keys.push_back(key);
  }
  return keys;
}

// For each reward, under `keyOf(reward)`, the keys of the rows that give it: once for each time that they do.
template <class Key, class Row, class KeyOf>
OrderedMap<Key, std::vector<int>> IndexByReward(const OrderedMap<int, Row>& rows, KeyOf keyOf) {
  OrderedMap<Key, std::vector<int>> index;
  for (const auto& [key, row] : rows) {
    for (const Resource& reward : row.rewards) index[std::invoke(keyOf, reward)].push_back(key);
  }
  return index;
}

}  // namespace Com::Orvan::Vode::Csv
