/*
 * Merges the CSV files of a folder into one table, where each key has one text per language in the
 * order given. Keys must therefore be unique across the whole folder, not just within a file.
 */
#include "engine/locale/string_table.h"

#include <fmt/format.h>

#include "engine/assets/csv_file.h"
#include "engine/core/content.h"

namespace Hearth::Engine {
namespace {

std::string WithLineBreaks(std::string text) {
  // The search resumes at the line break just written, which cannot match again.
  for (size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

StringTable ReadStringTable(const std::filesystem::path& folder, const std::vector<std::string>& languages) {
  StringTable table;
  for (const auto& path : ListFiles(folder, ".csv")) {
    const CsvFile file(path);
    for (const auto& row : file.Rows()) {
      std::vector<std::string> texts;
      for (const std::string& language : languages) texts.push_back(WithLineBreaks(file.Text(row, language)));
      const std::string& key = file.Text(row, "key");
      if (!table.emplace(key, std::move(texts)).second) {
        file.Refuse(row, fmt::format("the key \"{}\" is already in this table", key));
      }
    }
  }
  return table;
}

}  // namespace Hearth::Engine
