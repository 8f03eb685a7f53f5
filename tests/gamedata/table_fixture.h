// What the tests of the tables share.
#pragma once

#include "gamedata/resource.h"
#include "support/runtime_fixture.h"
#include "support/tables.h"

namespace Com::Orvan::Vode::Csv {

using Hearth::Testing::GivenTable;
using Hearth::Testing::RuntimeFixture;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Why the table refuses these rows; empty when it takes them.
template <class Table>
std::string FaultOf(const std::string& csv) {
  try {
    GivenTable<Table>(csv);
    return {};
  } catch (const TableError& error) {
    return error.what();
  }
}

// Resources as text, since their equality ignores the number.
inline std::string Show(const std::vector<Resource>& resources) {
  std::string text;
  for (const Resource& resource : resources)
    text += fmt::format("[{} x{}]", resource.GetUniqueTag(), resource.resourceNumber);
  return text;
}

template <class Row, class Field>
auto Each(const std::vector<Row>& rows, Field field) {
  std::vector<std::decay_t<std::invoke_result_t<Field, const Row&>>> values;
  for (const Row& row : rows) values.push_back(std::invoke(field, row));
  return values;
}

}  // namespace Com::Orvan::Vode::Csv
