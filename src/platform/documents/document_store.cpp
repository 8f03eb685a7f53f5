/*
 * Builds queries and write batches, and tests documents against a query's filters. The query
 * methods return a changed copy, so calls can be chained and a shared base query stays as it was.
 */
#include "platform/documents/document_store.h"

#include <algorithm>

namespace Hearth::Platform {

Query Query::WhereEqualTo(std::string field, Value value) const {
  Query narrowed = *this;
  narrowed.Filters.push_back({std::move(field), Test::EqualTo, std::move(value)});
  return narrowed;
}

Query Query::WhereLaterThan(std::string field, Engine::DateTime time) const {
  Query narrowed = *this;
  narrowed.Filters.push_back({std::move(field), Test::LaterThan, time});
  return narrowed;
}

Query Query::PassingOverDamaged() const {
  Query lenient = *this;
  lenient.PassesOverDamaged = true;
  return lenient;
}

bool Query::Matches(const Value& document) const {
  // A query without filters matches every document, and a missing field fails either test.
  return std::ranges::all_of(Filters, [&](const Filter& filter) {
    const Value* field = document.Find(filter.Field);
    if (!field) return false;
    if (filter.Kind == Test::EqualTo) return *field == filter.Operand;
    // The kind is checked before the value is read as a time; an equal time doesn't pass.
    return field->GetKind() == Value::Kind::Timestamp && field->AsTimestamp() > filter.Operand.AsTimestamp();
  });
}

void WriteBatch::Replace(DocumentPath path, Value document) {
  // Throws before anything is added, so the batch stays unchanged.
  if (document.GetKind() != Value::Kind::Map) throw ValueError("A document must be a map");
  Writes.push_back({Operation::Replace, std::move(path), std::move(document)});
}

void WriteBatch::Update(DocumentPath path, Value::Map fields) {
  Writes.push_back({Operation::Update, std::move(path), std::move(fields)});
}

}  // namespace Hearth::Platform
