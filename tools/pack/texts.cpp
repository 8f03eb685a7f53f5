/*
 * Copies the content that the game reads as it stands, after checking that the string tables cover
 * the languages listed in languages.csv. The check comes before the first write, so a fault in the
 * tables leaves the output as it was. Fonts are copied apart from the rest, from a list that gives
 * each its name in the output.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/assets/csv_file.h"
#include "engine/core/content.h"
#include "engine/locale/string_table.h"
#include "steps.h"

namespace Hearth::Pack {
namespace {

using namespace Engine;

// Every file that lacks a language's column is named in one run, so that a new language is added in one go.
void CheckColumns(const fs::path& strings, const std::vector<std::string>& languages) {
  std::vector<std::string> faults;
  for (const fs::path& path : ListFiles(strings, ".csv")) {
    const CsvFile file(path);
    for (const std::string& language : languages) {
      // The ContentError is built only for its text, which carries the file and the header's line;
      // the throw comes after the last file.
      if (!file.HasColumn(language))
        faults.emplace_back(
            ContentError(path.string(), file.Header().Line, fmt::format("no column \"{}\"", language)).what());
    }
  }
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "\n")));
}

void CheckStrings(const fs::path& source) {
  // Content without string tables needs no languages.csv.
  if (!fs::exists(source / "strings")) return;
  const CsvFile file(source / "languages.csv");
  std::vector<std::string> languages;
  for (const auto& row : file.Rows()) languages.push_back(file.Text(row, "code"));
  CheckColumns(source / "strings", languages);
  // The tables are read for the faults that reading finds, and the result is dropped.
  for (const auto& table : fs::directory_iterator(source / "strings")) ReadStringTable(table, languages);
}

}  // namespace

void CopyTexts(const Folders& folders) {
  CheckStrings(folders.Source);
  for (const fs::path& entry : fs::directory_iterator(folders.Source)) {
    // These two folders have build steps of their own.
    if (entry.filename() == "art" || entry.filename() == "sound") continue;
    std::set<fs::path> copies;
    for (const fs::path& file : fs::is_directory(entry) ? ListFiles(entry) : std::vector{entry}) {
      // The path below the source is kept: strings/item.csv there becomes strings/item.csv in the
      // output. The set remembers each destination, so that the clearing below spares it.
      UpdateFile(*copies.insert(folders.Output / file.lexically_relative(folders.Source)).first, ReadFile(file));
    }
    RemoveOthers(folders.Output / entry.filename(), copies);
  }
}

void CopyFonts(const Folders& folders) {
  const CsvFile fonts(folders.Source / "fonts.csv");
  for (const auto& row : fonts.Rows()) {
    const fs::path font = folders.Source / fonts.Text(row, "file");
    const fs::path copy = folders.Output / "fonts" / fonts.Text(row, "name");
    if (!fs::is_regular_file(font)) fonts.Refuse(row, fmt::format("there is no font at {}", font.string()));
    // The order matters: file_size throws for a file that does not exist.
    if (!fs::exists(copy) || fs::file_size(copy) != fs::file_size(font)) WriteFile(copy, ReadFile(font));
  }
}

}  // namespace Hearth::Pack
