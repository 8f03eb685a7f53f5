/*
 * Reads a CSV file through libcsv into rows that remember their line, and looks fields up by
 * column name. The constructor parses the text and splits the first row off as header. Text finds
 * a column's position in that header and takes the field at the same position of a row; Number
 * parses what Text returns. Faults in the content go out as ContentError with the file's name and
 * a line.
 */
#include "engine/assets/csv_file.h"

#include <csv.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "engine/core/content.h"
#include "engine/core/words.h"

namespace Hearth::Engine {
namespace {

struct RowCollector {
  std::vector<CsvFile::Row> Rows;
  CsvFile::Row Current;
  int Line = 0;

  static void AddField(void* text, size_t size, void* self) {
    auto& collector = *static_cast<RowCollector*>(self);
    // The row takes the line on which its first field ends, so quoted line breaks in later fields
    // do not move it.
    if (collector.Current.Fields.empty()) collector.Current.Line = collector.Line;
    collector.Current.Fields.push_back(size > 0 ? std::string(static_cast<const char*>(text), size) : "");
  }

  static void EndRow(int, void* self) {
    auto& collector = *static_cast<RowCollector*>(self);
    // The exchange leaves Current without fields, by which AddField knows that a new row begins.
    collector.Rows.push_back(std::exchange(collector.Current, {}));
  }
};

std::vector<CsvFile::Row> Parse(const std::string& name, std::string_view text) {
  csv_parser parser;
  csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
  const std::unique_ptr<csv_parser, decltype(&csv_free)> release(&parser, csv_free);
  RowCollector collector;
  // A line at a time, so that the collector knows where it is.
  while (!text.empty()) {
    // Without a newline, find gives npos and the minimum takes the rest: "a,b" yields 2 + 1 = 3
    // bytes, "a,b\nc" yields 3 + 1 = 4.
    const size_t size = std::min(text.find('\n'), text.size() - 1) + 1;
    ++collector.Line;
    if (csv_parse(&parser, text.data(), size, RowCollector::AddField, RowCollector::EndRow, &collector) != size) {
      throw ContentError(name, collector.Line, "misplaced quote");
    }
    text.remove_prefix(size);
  }
  // Delivers a last row that has no newline after it; CSV_STRICT_FINI makes a quote still open
  // here an error.
  if (csv_fini(&parser, RowCollector::AddField, RowCollector::EndRow, &collector) != 0) {
    throw ContentError(name, collector.Line, "unclosed quote");
  }
  return std::move(collector.Rows);
}

}  // namespace

// Parse uses _name, so _name must stay declared before _rows in the class.
CsvFile::CsvFile(const std::filesystem::path& path) : _name(path.string()), _rows(Parse(_name, ReadFile(path))) {
  if (_rows.empty()) throw ContentError(_name, 1, "no header row");
  _header = std::move(_rows.front());
  _rows.erase(_rows.begin());
  for (const Row& row : _rows) {
    // Text indexes a row by a position in the header, so equal lengths keep that index in range.
    if (row.Fields.size() == _header.Fields.size()) continue;
    Refuse(row, fmt::format("{} fields under a header of {}", row.Fields.size(), _header.Fields.size()));
  }
}

bool CsvFile::HasColumn(std::string_view column) const {
  return std::ranges::find(_header.Fields, column) != _header.Fields.end();
}

const std::string& CsvFile::Text(const Row& row, std::string_view column) const {
  const auto found = std::ranges::find(_header.Fields, column);
  if (found == _header.Fields.end()) Refuse(_header, fmt::format("no column \"{}\"", column));
  return row.Fields[found - _header.Fields.begin()];
}

float CsvFile::Number(const Row& row, std::string_view column) const {
  const auto number = ParseNumber<float>(Text(row, column));
  if (!number) Refuse(row, fmt::format("{} \"{}\" is not a number", column, Text(row, column)));
  return *number;
}

void CsvFile::Refuse(const Row& row, std::string_view reason) const { throw ContentError(_name, row.Line, reason); }

}  // namespace Hearth::Engine
