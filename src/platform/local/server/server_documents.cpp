/*
 * Reads and writes documents as stored JSON, and lays simulated content over or under them when
 * they are read. Read and Find take a stored document before a simulated one of the same id, and
 * add rivals to ranking boards on the way out. Writes go through Apply, which works on stored
 * documents alone, so simulated content does not slip into the database by an update. Apply opens
 * no transaction itself; Commit and CommitOnce open it.
 */
#include "platform/local/server/server_documents.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/time/clocks.h"
#include "platform/documents/collection_name.h"
#include "platform/local/server/event_schedule.h"
#include "platform/local/server/simulated_players.h"
#include "platform/local/server/system_mail.h"
#include "platform/local/storage/data_folder.h"
#include "platform/local/storage/stored_json.h"

namespace Hearth::Platform {
namespace {

// A step that is missing, or is not a map, becomes an empty map.
void SetAtPath(Value& map, std::string_view path, const Value& value) {
  // Takes one step of the path and leaves the rest to the next call: for "a.b.c" it finds or makes
  // the map "a", then "b" within it, and sets "c" there. A key that itself holds a dot cannot be
  // reached this way.
  const std::size_t dot = path.find('.');
  if (dot == std::string_view::npos) {
    map.Set(path, value);
    return;
  }
  Value* inner = map.Find(path.substr(0, dot));
  if (!inner || inner->GetKind() != Value::Kind::Map) inner = &map.Set(path.substr(0, dot), Value::Map{});
  SetAtPath(*inner, path.substr(dot + 1), value);
}

}  // namespace

// Rivals are added to the value just read, not to the row, so they are worked out afresh for the
// time of each read.
std::optional<Value> ServerDocuments::Read(const DocumentPath& path) const {
  if (std::optional<Value> stored = ReadStored(path)) {
    if (IsSimulating && path.Collection == CollectionName::SERVER_RANKING) AddRivals(*stored, Engine::WallClock::Now());
    return stored;
  }
  for (DocumentSnapshot& simulated : Simulated(path.Collection)) {
    if (simulated.Id == path.Id) return std::move(simulated.Data);
  }
  return std::nullopt;
}

std::vector<DocumentSnapshot> ServerDocuments::Find(const Query& query) const {
  // Simulated documents go in first and stored ones overwrite them by id. The map also puts the
  // result in order of id.
  std::map<std::string, Value> byId;
  for (DocumentSnapshot& simulated : Simulated(query.Collection)) byId[simulated.Id] = std::move(simulated.Data);
  for (const auto& row : _folder.Online.Select("SELECT id FROM documents WHERE collection = ?", {query.Collection})) {
    const std::string& id = row[0];
    try {
      // Goes through Read, so that a board is matched and returned with its rivals.
      byId[id] = Read({query.Collection, id}).value();
    } catch (const DamagedDocument& failure) {
      const std::string damage = fmt::format("{}/{}: {}", query.Collection, id, failure.what());
      if (!query.PassesOverDamaged) throw DamagedDocument(damage);
      // Nothing is written to it: mending it, or putting back a backup, brings it back.
      Engine::Log::Error("A query passes over {}, which is kept as it is", damage);
      // A simulated document of the same id may be in the map already; left there, it would stand
      // in for the damaged one.
      byId.erase(id);
    }
  }

  std::vector<DocumentSnapshot> found;
  for (auto& [id, document] : byId) {
    if (query.Matches(document)) found.push_back({id, true, std::move(document)});
  }
  return found;
}

std::vector<std::string> ServerDocuments::Ids(const std::string& collection) const {
  std::set<std::string> ids;
  for (const DocumentSnapshot& simulated : Simulated(collection)) ids.insert(simulated.Id);
  for (const auto& row : _folder.Online.Select("SELECT id FROM documents WHERE collection = ?", {collection})) {
    ids.insert(row[0]);
  }
  return {ids.begin(), ids.end()};
}

void ServerDocuments::Commit(const WriteBatch& batch) {
  _folder.Online.Transact([&] { Apply(batch); });
}

bool ServerDocuments::CommitOnce(const std::string& id, const WriteBatch& batch) {
  bool isApplied = false;
  // The writes and the mark are in one transaction, so neither is kept without the other, and a
  // batch sent again after a failure is applied in full or not at all.
  _folder.Online.Transact([&] {
    if (IsApplied(id)) return;
    Apply(batch);
    _folder.Online.Execute("INSERT INTO applied_batches VALUES(?)", {id});
    isApplied = true;
  });
  return isApplied;
}

bool ServerDocuments::IsApplied(const std::string& id) const {
  return _folder.Online.SelectOne("SELECT 1 FROM applied_batches WHERE id = ?", {id}).has_value();
}

// Writes are applied in order, so an update sees what an earlier write of the same batch put
// there.
void ServerDocuments::Apply(const WriteBatch& batch) {
  for (const WriteBatch::Write& write : batch.Writes) {
    if (write.Kind == WriteBatch::Operation::Replace) {
      Put(write.Path, write.Data);
    } else {
      Update(write.Path, write.Data.AsMap());
    }
  }
}

void ServerDocuments::Put(const DocumentPath& path, const Value& document) {
  _folder.Online.Execute("REPLACE INTO documents VALUES(?, ?, ?)", {path.Collection, path.Id, ToStoredJson(document)});
}

// Starts from the stored document, not from Read, which would save the rivals with the board. An
// update to a document that is not stored, even if it is simulated, does nothing and reports
// nothing.
void ServerDocuments::Update(const DocumentPath& path, const Value::Map& fields) {
  std::optional<Value> document = ReadStored(path);
  if (!document) return;
  for (const auto& [fieldPath, value] : fields) SetAtPath(*document, fieldPath, value);
  Put(path, *document);
}

std::optional<Value> ServerDocuments::ReadStored(const DocumentPath& path) const {
  const auto body = _folder.Online.SelectOne("SELECT body FROM documents WHERE collection = ? AND id = ?",
                                             {path.Collection, path.Id});
  if (!body) return std::nullopt;
  return FromStoredJson(*body);
}

// Ranking boards have no case here, because rivals exist only on a board that is stored; Read adds
// them.
std::vector<DocumentSnapshot> ServerDocuments::Simulated(const std::string& collection) const {
  if (!IsSimulating) return {};
  if (collection == CollectionName::SERVER_ADMIN) {
    return {{ScheduleDocumentId, true, ScheduleAt(Engine::WallClock::Now())}};
  }
  if (collection == CollectionName::PLAYER_SEGMENT) return SegmentPeers(_folder.Settings.Services.Country.Code);
  if (collection == CollectionName::SYSTEM_MAIL) {
    const SystemMail welcome = WelcomeMail();
    return {{welcome.Id, true, welcome.ToDocument()}};
  }
  return {};
}

}  // namespace Hearth::Platform
