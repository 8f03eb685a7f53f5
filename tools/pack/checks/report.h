// How the checks ask their questions and say where a fault lies.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "foundation/prelude.h"
#include "gamedata/tables/table.h"

namespace Hearth::Pack {

using namespace Com::Orvan::Vode;
using namespace Csv;

template <class Table>
const auto& RowsOf() {
  return VodeLoader::GetCsv<Table>().data;
}

// Goods cost a quarter of their worth in gems. Experience is progress rather than worth.
inline constexpr float WorthPerGem = 4;

// The worth of one unit of the item, 0 for an unknown one.
float WorthOf(int itemType);

// One row of one file. Each test reports a fault unless it holds, and returns whether it held.
class Subject {
 public:
  Subject(std::vector<std::string>& faults, std::filesystem::path file, std::string key)
      : _faults(faults), _file(std::move(file)), _key(std::move(key)) {}

  template <class... Args>
  bool Require(bool holds, fmt::format_string<Args...> reason, Args&&... args) const {
    if (!holds) Fail(fmt::format(reason, std::forward<Args>(args)...));
    return holds;
  }

  // The row that the id names, if there is one.
  template <class Table>
  const auto* Names(int id) const {
    const auto* row = RowsOf<Table>().Find(id);
    Require(row, "{} has no row in {}", id, TypeName(typeid(Table)));
    return row;
  }

  // Any row's requirements, as far as it has them.
  template <class Row>
  void HasSoundRequirements(const Row& row) const {
    if constexpr (requires { row.questRequirement; }) NamesQuest(row.questRequirement.questId);
    if constexpr (requires { row.levelRequirement; }) NamesLevel(row.levelRequirement.levelNumber);
  }

  // An id below 1 stands for no requirement.
  void NamesQuest(int questId) const;
  void NamesLevel(int level) const;
  void NamesIsland(int mapId) const;
  void NamesResources(const std::vector<Resource>& resources) const;
  void HasPicture(std::string_view atlas, const std::string& name) const;
  void HasText(std::string_view table, const std::string& key) const;

 private:
  void Fail(const std::string& reason) const;

  std::vector<std::string>& _faults;
  std::filesystem::path _file;
  // The first line that holds it as a field is the row's.
  std::string _key;
};

class Report {
 public:
  explicit Report(std::filesystem::path source) : Source(std::move(source)) {}

  Subject In(const std::filesystem::path& file, std::string key = {}) {
    return {Faults, Source / file, std::move(key)};
  }

  template <class Table, class Key = std::string>
  Subject Row(const Key& key = {}) {
    return In(fmt::format("tables/{}.csv", TypeName(typeid(Table))), fmt::to_string(key));
  }

  // Calls `check(subject, row)` for each row, after the checks that any row gets.
  template <class Table, class Check>
  void Each(Check check) {
    for (const auto& [key, row] : RowsOf<Table>()) {
      const Subject subject = Row<Table>(key);
      subject.HasSoundRequirements(row);
      if constexpr (requires { subject.NamesResources(row.rewards); }) subject.NamesResources(row.rewards);
      check(subject, row);
    }
  }

  // For the tables that need only the checks that any row gets.
  template <class... Tables>
  void EachPlain() {
    (Each<Tables>([](const Subject&, const auto&) {}), ...);
  }

  const std::filesystem::path Source;
  std::vector<std::string> Faults;
};

void CheckTexts(Report& report);
void CheckBuildings(Report& report);
void CheckGoods(Report& report);
void CheckIslands(Report& report);
void CheckStory(Report& report);
void CheckOrders(Report& report);
void CheckEvents(Report& report);
void CheckShop(Report& report);

}  // namespace Hearth::Pack
