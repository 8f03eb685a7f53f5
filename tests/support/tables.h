// The design tables of a test. Each is empty until the test gives it rows, so that no rule's test depends on the
// game's balance. What a test gives lasts until it ends, also across Singleton::Reset.
#pragma once

#include <string>
#include <typeinfo>

#include "gamedata/vode_loader.h"

namespace Hearth::Testing {

// Makes every table empty again. RuntimeFixture starts with it.
void ClearTables();
// The tables that the test does not give come from content/tables.
void UseShippedTables();

void SetTableExcerpt(const std::type_info& table, std::string csv);

// Replaces a table with a header and a few rows. The columns that are left out read as blank.
//   GivenTable<Csv::ItemData>("type,inventorySlot\n31001001,1");
template <class Table>
const Table& GivenTable(std::string csv) {
  SetTableExcerpt(typeid(Table), std::move(csv));
  return Com::Orvan::Vode::VodeLoader::Preload<Table>();
}

}  // namespace Hearth::Testing
