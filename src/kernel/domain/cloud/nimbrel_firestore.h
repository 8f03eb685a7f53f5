// The one door to the cloud document store. Before the platform is ready every read and write fails. While the game
// is quitting a write is dropped and a read is cancelled, so that it cannot be mistaken for a missing document.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/json/fields.h"
#include "foundation/prelude.h"
#include "platform/documents/collection_name.h"
#include "platform/documents/document_store.h"

namespace Com::Orvan::Vode {

namespace CollectionName = Platform::CollectionName;

template <class Record>
Record ConvertTo(const Platform::DocumentSnapshot& snapshot) {
  return Fields::Read<Record>(snapshot.Data, Form::Cloud);
}

class NimbrelFirestore {
 public:
  NimbrelFirestore();

  Platform::Query GetCollection(std::string collectionName) const { return {std::move(collectionName)}; }
  // Null for an empty id.
  const Platform::DocumentPath* GetDocument(const std::string& collectionName, const std::string& documentId);

  Task<Platform::DocumentSnapshot> GetDocumentSnapshot(std::string collectionName, std::string documentId);
  Task<std::vector<Platform::DocumentSnapshot>> GetQuerySnapshot(Platform::Query query);

  Platform::WriteBatch StartBatch() const { return {}; }
  Task<> CommitBatch(Platform::WriteBatch batch);

  // These replace the whole document with the record's cloud form, as it is at the time of the call.
  template <class Record>
  void SaveDocument(Platform::WriteBatch& batch, const std::string& collectionName, const std::string& documentId,
                    const Record& data) {
    batch.Replace(RequireDocument(collectionName, documentId), Fields::Write(data, Form::Cloud));
  }
  template <class Record>
  Task<> SaveDocument(const std::string& collectionName, const std::string& documentId, const Record& data) {
    Platform::WriteBatch batch;
    SaveDocument(batch, collectionName, documentId, data);
    return CommitBatch(std::move(batch));
  }

  // The keys are field paths. A document that does not exist is not created.
  Task<> UpdateDocument(const std::string& collectionName, const std::string& documentId, Value::Map fields);

  Platform::DocumentStore* Instance = nullptr;

 private:
  const Platform::DocumentPath& RequireDocument(const std::string& collectionName, const std::string& documentId);
  Platform::DocumentStore& Client() const;

  std::unordered_map<std::string, Platform::DocumentPath> _cachedDocRefs;
};

}  // namespace Com::Orvan::Vode
