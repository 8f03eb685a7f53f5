/*
 * Reads and writes cloud documents by collection name and id. Single-document calls get their path
 * from RequireDocument(), which throws on an empty id, and the writes end in CommitBatch().
 * Client() throws until the readiness signal has set Instance.
 */
#include "kernel/domain/cloud/nimbrel_firestore.h"

#include "kernel/domain/application.h"
#include "kernel/domain/cloud/nimbrel_core.h"
#include "platform/service_error.h"

namespace Com::Orvan::Vode {

using namespace Platform;

NimbrelFirestore::NimbrelFirestore() {
  NimbrelCore::WhenReady([this] { Instance = &Singleton::Of<DocumentStore>(); });
}

const DocumentPath* NimbrelFirestore::GetDocument(const std::string& collectionName, const std::string& documentId) {
  if (documentId.empty()) return nullptr;
  const std::string key = collectionName + "_" + documentId;
  // Rehashing an unordered_map does not move its elements, so a pointer handed out stays valid as
  // the cache grows.
  return &_cachedDocRefs.try_emplace(key, DocumentPath{collectionName, documentId}).first->second;
}

// The strings are taken by value so that the coroutine owns them while it is suspended.
Task<DocumentSnapshot> NimbrelFirestore::GetDocumentSnapshot(std::string collectionName, std::string documentId) {
  if (HearthJournalApplication::IsQuitting()) throw Cancelled{};
  co_return co_await Client().Get(RequireDocument(collectionName, documentId));
}

Task<std::vector<DocumentSnapshot>> NimbrelFirestore::GetQuerySnapshot(Query query) {
  if (HearthJournalApplication::IsQuitting()) throw Cancelled{};
  co_return co_await Client().Find(std::move(query));
}

Task<> NimbrelFirestore::CommitBatch(WriteBatch batch) {
  // A dropped write completes without an error, so a caller awaiting it cannot tell it from a
  // commit.
  if (!HearthJournalApplication::IsQuitting()) co_await Client().Commit(std::move(batch));
}

Task<> NimbrelFirestore::UpdateDocument(const std::string& collectionName, const std::string& documentId,
                                        Value::Map fields) {
  WriteBatch batch;
  batch.Update(RequireDocument(collectionName, documentId), std::move(fields));
  // Not a coroutine itself, so an empty id throws at the call and not when the task is awaited.
  return CommitBatch(std::move(batch));
}

const DocumentPath& NimbrelFirestore::RequireDocument(const std::string& collectionName,
                                                      const std::string& documentId) {
  const DocumentPath* path = GetDocument(collectionName, documentId);
  if (!path) throw ServiceError("A document of " + collectionName + " needs an id");
  return *path;
}

DocumentStore& NimbrelFirestore::Client() const {
  if (!Instance) throw ServiceError("The document store is not ready");
  return *Instance;
}

}  // namespace Com::Orvan::Vode
