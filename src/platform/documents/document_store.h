// The cloud document store: named collections of documents, each a map of typed values.
#pragma once

#include <string>
#include <vector>

#include "engine/task/task.h"
#include "platform/documents/value.h"
#include "platform/service_error.h"

namespace Hearth::Platform {

struct DocumentPath {
  std::string Collection;
  std::string Id;
};

struct DocumentSnapshot {
  std::string Id;
  bool Exists = false;
  Value Data;
};

// The documents of a collection whose top-level fields pass every filter, ordered by id. A stored document whose text
// cannot be read fails the whole query as a DamagedDocument that names it, since it may be one that would have
// passed, unless the query passes over such documents: then they are left out, and the log names each.
struct Query {
  enum class Test { EqualTo, LaterThan };
  struct Filter {
    std::string Field;
    Test Kind = Test::EqualTo;
    Value Operand;
  };

  Query WhereEqualTo(std::string field, Value value) const;
  Query WhereLaterThan(std::string field, Engine::DateTime time) const;
  // For a caller that is whole without a document it cannot read, such as a list that shows the others.
  Query PassingOverDamaged() const;
  bool Matches(const Value& document) const;

  std::string Collection;
  std::vector<Filter> Filters;
  bool PassesOverDamaged = false;
};

// Writes that are applied together or not at all. Each holds its own copy of the data.
struct WriteBatch {
  enum class Operation { Replace, Update };
  struct Write {
    Operation Kind = Operation::Replace;
    DocumentPath Path;
    Value Data;
  };

  void Replace(DocumentPath path, Value document);
  // Each key is a field path with dots between its steps. A document that does not exist is not created.
  void Update(DocumentPath path, Value::Map fields);

  std::vector<Write> Writes;
};

// A document that the store holds but whose stored text cannot be read.
class DamagedDocument : public ServiceError {
 public:
  using ServiceError::ServiceError;
};

// Every answer comes on a later frame, and a failure is a ServiceError.
class DocumentStore {
 public:
  virtual ~DocumentStore() = default;

  virtual Engine::Task<DocumentSnapshot> Get(DocumentPath path) = 0;
  virtual Engine::Task<std::vector<DocumentSnapshot>> Find(Query query) = 0;
  // A batch committed offline succeeds: it is kept on the device and applied before any later read or write.
  virtual Engine::Task<> Commit(WriteBatch batch) = 0;
};

}  // namespace Hearth::Platform
