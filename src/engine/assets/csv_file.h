// A CSV file with a header row, whose faults are reported with file and line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Hearth::Engine {

class CsvFile {
 public:
  struct Row {
    int Line = 0;
    std::vector<std::string> Fields;
  };

  // Throws ContentError unless every row has as many fields as the header.
  explicit CsvFile(const std::filesystem::path& path);

  const std::vector<Row>& Rows() const { return _rows; }
  bool HasColumn(std::string_view column) const;
  // The header's line.
  const Row& Header() const { return _header; }
  const std::string& Text(const Row& row, std::string_view column) const;
  float Number(const Row& row, std::string_view column) const;
  [[noreturn]] void Refuse(const Row& row, std::string_view reason) const;

 private:
  std::string _name;
  Row _header;
  std::vector<Row> _rows;
};

}  // namespace Hearth::Engine
