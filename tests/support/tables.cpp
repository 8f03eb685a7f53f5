/*
 * Installs one table source that looks first among the excerpts a test gave, keyed by type name,
 * and then in the folder source, if one was chosen. Clearing empties the excerpts and drops the
 * folder; choosing the shipped tables keeps the excerpts.
 */
#include "support/tables.h"

#include <map>

#include "engine/core/type_name.h"

namespace Hearth::Testing {

using namespace Com::Orvan::Vode;
using Engine::Singleton;

namespace {

struct Excerpts {
  static constexpr bool OutlivesReset = true;
  std::map<std::string, std::string> ByTable;
};

void ServeExcerpts(const Csv::TableSource& others) {
  VodeLoader::SetSource([others](const std::string& name) -> std::optional<Csv::TableText> {
    // Read afresh on each call, so excerpts given after the source was set count too.
    const auto& excerpts = Singleton::Of<Excerpts>().ByTable;
    if (const auto given = excerpts.find(name); given != excerpts.end())
      return Csv::TableText{name, given->second, true};
    return others ? others(name) : std::nullopt;
  });
}

}  // namespace

void ClearTables() {
  Singleton::Of<Excerpts>().ByTable.clear();
  ServeExcerpts(nullptr);
}

void UseShippedTables() { ServeExcerpts(Csv::FolderSource(HEARTH_SOURCE_DIR "/content/tables")); }

void SetTableExcerpt(const std::type_info& table, std::string csv) {
  Singleton::Of<Excerpts>().ByTable[Engine::TypeName(table)] = std::move(csv);
}

}  // namespace Hearth::Testing
