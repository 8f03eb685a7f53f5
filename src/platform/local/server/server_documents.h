// The server's side of the document store: what is stored, over what the server simulates.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/documents/document_store.h"

namespace Hearth::Platform {

struct DataFolder;

// Every call answers at once. A stored document hides a simulated one of the same id.
class ServerDocuments {
 public:
  explicit ServerDocuments(DataFolder& folder) : _folder(folder) {}

  std::optional<Value> Read(const DocumentPath& path) const;
  std::vector<DocumentSnapshot> Find(const Query& query) const;
  // The ids of a collection in order, read without their documents, so a damaged one is listed as well.
  std::vector<std::string> Ids(const std::string& collection) const;

  // As one transaction.
  void Commit(const WriteBatch& batch);
  // The same, with the mark that the batch of that id is applied. Returns false, and commits nothing, where the mark
  // is there already.
  bool CommitOnce(const std::string& id, const WriteBatch& batch);
  bool IsApplied(const std::string& id) const;
  // For a caller that has its own transaction open.
  void Put(const DocumentPath& path, const Value& document);

  // Off, there is no schedule, rival, other player or welcome mail but those that were stored.
  bool IsSimulating = true;

 private:
  void Apply(const WriteBatch& batch);
  std::optional<Value> ReadStored(const DocumentPath& path) const;
  std::vector<DocumentSnapshot> Simulated(const std::string& collection) const;
  void Update(const DocumentPath& path, const Value::Map& fields);

  DataFolder& _folder;
};

}  // namespace Hearth::Platform
