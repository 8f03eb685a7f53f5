#include "platform/local/local_cloud.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

#include "engine/core/log.h"
#include "engine/time/clocks.h"
#include "platform/local/local_services.h"
#include "platform/local/server/backend.h"
#include "platform/local/storage/stored_json.h"
#include "platform/service_error.h"

namespace Hearth::Platform {
namespace {

using Engine::Task;

std::string Encode(const WriteBatch& batch) {
  Value::Array writes;
  for (const auto& [kind, path, data] : batch.Writes) {
    writes.push_back(Value::Array{static_cast<int>(kind), path.Collection, path.Id, data});
  }
  return ToStoredJson(writes);
}

// Damaged text, or a write of another shape than Encode makes, is a ValueError.
WriteBatch Decode(const std::string& text) {
  Value writes;
  try {
    writes = FromStoredJson(text);
  } catch (const ServiceError& failure) {
    throw ValueError(failure.what());
  }
  WriteBatch batch;
  for (const Value& write : writes.AsArray()) {
    const Value::Array& parts = write.AsArray();
    if (parts.size() != 4) throw ValueError("A write has not four parts");
    const std::int64_t kind = parts[0].AsInteger();
    if (kind != static_cast<int>(WriteBatch::Operation::Replace) &&
        kind != static_cast<int>(WriteBatch::Operation::Update)) {
      throw ValueError("A write is of no known kind");
    }
    if (parts[3].GetKind() != Value::Kind::Map) throw ValueError("A write's document is not a map");
    batch.Writes.push_back(
        {static_cast<WriteBatch::Operation>(kind), {parts[1].AsText(), parts[2].AsText()}, parts[3]});
  }
  return batch;
}

// Until then a commit lives only in the journal, and is lost with it. Here the commits are only sent on, so a disk
// that refuses the checkpoint is left for the next pass to report.
void Checkpoint(Database& database) {
  try {
    database.Checkpoint();
  } catch (const ServiceError& failure) {
    Engine::Log::Warning("{}", failure.what());
  }
}

std::string_view RouteOf(std::string_view url) {
  const std::size_t scheme = url.find("://");
  const std::size_t slash = url.find('/', scheme == std::string_view::npos ? 0 : scheme + 3);
  return slash == std::string_view::npos ? std::string_view() : url.substr(slash + 1);
}

}  // namespace

Task<DependencyStatus> LocalCloudConnection::CheckDependencies() {
  const bool fails = _services.Switches.TakeFailure(Service::Cloud);
  co_await _services.Switches.Latency(Service::Cloud);
  co_return fails ? DependencyStatus::UnavailableDisabled : DependencyStatus::Available;
}

Task<DocumentSnapshot> LocalDocumentStore::Get(DocumentPath path) {
  co_await _services.Switches.Reach(Service::DocumentReads);
  SendPendingBatches();
  std::optional<Value> document = _services.Documents.Read(path);
  if (_services.Switches.TakeLostReply(Service::DocumentReads)) throw ServiceError("The reply was lost");
  co_return DocumentSnapshot{path.Id, document.has_value(), std::move(document).value_or(Value())};
}

Task<std::vector<DocumentSnapshot>> LocalDocumentStore::Find(Query query) {
  co_await _services.Switches.Reach(Service::DocumentReads);
  SendPendingBatches();
  std::vector<DocumentSnapshot> found = _services.Documents.Find(query);
  if (_services.Switches.TakeLostReply(Service::DocumentReads)) throw ServiceError("The reply was lost");
  co_return found;
}

Task<> LocalDocumentStore::Commit(WriteBatch batch) {
  std::exception_ptr failure;
  try {
    Write(batch);
    if (!batch.Writes.empty()) _services.CommitFailure.reset();
  } catch (const std::exception& error) {
    failure = std::current_exception();
    // Writes that only send the offline ones on lose nothing: those stay in device.db.
    if (!batch.Writes.empty()) _services.CommitFailure = error.what();
  }
  co_await _services.Switches.Latency(Service::DocumentWrites);
  if (failure) std::rethrow_exception(failure);
  // The batch holds, but the game does not hear so.
  if (!batch.Writes.empty() && _services.Switches.TakeLostReply(Service::DocumentWrites)) {
    throw ServiceError("The reply was lost");
  }
}

void LocalDocumentStore::Write(const WriteBatch& batch) {
  if (!_services.Switches.IsOffline) SendPendingBatches();
  if (batch.Writes.empty()) return;
  if (_services.Switches.TakeFailure(Service::DocumentWrites)) throw ServiceError("The commit failed");
  DataFolder& folder = _services.Folder;
  Database& written = _services.Switches.IsOffline ? folder.OnDevice : folder.Online;
  if (_services.Switches.IsOffline) {
    folder.OnDevice.Execute("INSERT INTO pending_batches(body, id) VALUES(?, lower(hex(randomblob(16))))",
                            {Encode(batch)});
  } else {
    _services.Documents.Commit(batch);
  }
  // A disk that refuses to hold the journal in the file fails the pass, so that the player is told and the pass is
  // made again, though its commit has held for as long as the game runs.
  written.Checkpoint();
  folder.Copies.AfterPass(folder.Online, folder.OnDevice, Engine::WallClock::Now());
}

// Each batch is applied in one transaction with the mark of its id, so one sent again, as after a kill before device.db
// let go of it, is passed over rather than applied over what the player did since. A batch that cannot be read is set
// aside, kept whole, so that the ones after it still arrive. device.db lets go of the others only once online.db holds
// them in its file, not just in its journal, and online.db of their marks only once device.db holds that in its own.
void LocalDocumentStore::SendPendingBatches() {
  Database& device = _services.Folder.OnDevice;
  Database& online = _services.Folder.Online;
  std::vector<std::string> sent;
  bool isSending = false;
  for (const auto& row : device.Select("SELECT number, body, id FROM pending_batches ORDER BY number")) {
    const std::string& number = row[0];
    const std::string& body = row[1];
    std::string id = row[2];
    if (id.empty()) {
      // Put there by another hand than the game's, it has never been applied under an id.
      id = *device.SelectOne("SELECT lower(hex(randomblob(16)))");
      device.Execute("UPDATE pending_batches SET id = ? WHERE number = ?", {id, number});
    }
    if (_services.Documents.IsApplied(id)) {
      sent.push_back(number);
      continue;
    }
    std::optional<WriteBatch> batch;
    try {
      batch = Decode(body);
    } catch (const ValueError& failure) {
      Engine::Log::Warning("The offline write {} cannot be read, and is set aside in set_aside_batches: {}", number,
                           failure.what());
      device.Transact([&] {
        device.Execute("REPLACE INTO set_aside_batches VALUES(?, ?, ?)", {std::stoll(number), body, failure.what()});
        device.Execute("DELETE FROM pending_batches WHERE number = ?", {number});
      });
      continue;
    }
    try {
      _services.Documents.CommitOnce(id, *batch);
    } catch (const DamagedDocument&) {
      // Damage elsewhere fails the batch as before, and it waits.
      if (!CommitAroundDamage(std::stoll(number), id, *batch)) throw;
    }
    isSending = true;
    sent.push_back(number);
  }
  if (sent.empty()) return;
  // Those applied before this run may be in online.db's journal alone, as where a kill forestalled their checkpoint:
  // the first pass that finds them asks for one and waits for it, as for those that it sends.
  isSending |= !std::exchange(_isCheckpointAsked, true);
  // Those sent earlier go once any checkpoint since has moved every commit into the file. Another is asked for, and
  // waited for only where the last failed, as after any failure.
  if (isSending || !online.IsCheckpointed()) Checkpoint(online);
  if (!(isSending ? online.WaitForCheckpoint() : online.IsCheckpointed())) return;
  device.Transact([&] {
    for (const std::string& number : sent) device.Execute("DELETE FROM pending_batches WHERE number = ?", {number});
  });
  ForgetAppliedBatches();
}

// A mark is needed for as long as its batch may be sent again: until device.db holds in its file that it let go of it.
// Marks whose batch is no longer there go then, among them those that an earlier pass left.
void LocalDocumentStore::ForgetAppliedBatches() {
  Database& device = _services.Folder.OnDevice;
  Checkpoint(device);
  if (!device.WaitForCheckpoint()) return;
  std::set<std::string> pending;
  for (const auto& row : device.Select("SELECT id FROM pending_batches")) pending.insert(row[0]);
  Database& online = _services.Folder.Online;
  online.Transact([&] {
    for (const auto& row : online.Select("SELECT id FROM applied_batches")) {
      if (!pending.contains(row[0])) online.Execute("DELETE FROM applied_batches WHERE id = ?", {row[0]});
    }
  });
}

// An update of a document whose text cannot be read would fail its batch, and so hold back every batch after it. Such
// updates are set aside, kept whole under the batch's number, and the rest of it arrives; the document is kept as it
// is, so mending it and the updates brings them back. Set aside again, should a crash fall before the rest arrives,
// they replace what was set aside before. Returns false, and commits nothing, where no update is to blame.
bool LocalDocumentStore::CommitAroundDamage(std::int64_t number, const std::string& id, WriteBatch batch) {
  WriteBatch damaged;
  std::vector<std::string> reasons;
  std::erase_if(batch.Writes, [&](const WriteBatch::Write& write) {
    if (write.Kind != WriteBatch::Operation::Update) return false;
    try {
      _services.Documents.Read(write.Path);
      return false;
    } catch (const DamagedDocument& failure) {
      reasons.push_back(fmt::format("{}/{}: {}", write.Path.Collection, write.Path.Id, failure.what()));
      damaged.Writes.push_back(write);
      return true;
    }
  });
  if (damaged.Writes.empty()) return false;
  const std::string reason = fmt::format("{}", fmt::join(reasons, "; "));
  Engine::Log::Warning(
      "The offline write {} updates what cannot be read, and those updates are set aside in "
      "set_aside_batches while the rest arrives: {}",
      number, reason);
  _services.Folder.OnDevice.Execute("REPLACE INTO set_aside_batches VALUES(?, ?, ?)",
                                    {number, Encode(damaged), reason});
  _services.Documents.CommitOnce(id, batch);
  return true;
}

Task<> LocalRemoteConfig::Fetch(int cacheSeconds) {
  const Engine::DateTime now = Engine::WallClock::Now();
  if (_lastFetch && now >= *_lastFetch && Engine::TotalSeconds(now - *_lastFetch) < cacheSeconds) {
    co_await Engine::NextFrame();
    co_return;
  }
  co_await _services.Switches.Reach(Service::RemoteConfig);
  _fetched = _services.Folder.Settings.RemoteValues;
  _lastFetch = now;
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
  const ConfigValues& values = _active.contains(key) ? _active : _defaults;
  const auto found = values.find(key);
  if (found == values.end()) return {};
  return std::visit([](const auto& value) { return fmt::to_string(value); }, found->second);
}

std::int64_t LocalRemoteConfig::GetLong(const std::string& key) const {
  return std::strtoll(GetString(key).c_str(), nullptr, 10);
}

bool LocalRemoteConfig::GetBool(const std::string& key) const { return GetString(key) == "true" || GetLong(key) != 0; }

Task<HttpResponse> RoutingHttpClient::Send(HttpRequest request) {
  co_await _services.Switches.Reach(Service::Backend);
  HttpResponse response = IsConfiguredHost(request.Url)
                              ? co_await _network.Send(std::move(request))
                              : Backend(_services.Folder, _services.Documents).Handle(RouteOf(request.Url), request);
  if (_services.Switches.TakeLostReply(Service::Backend)) throw ServiceError("The reply was lost");
  co_return response;
}

bool RoutingHttpClient::IsConfiguredHost(const std::string& url) const {
  const ServiceSettings& settings = _services.Folder.Settings.Services;
  for (const BackendSettings* backend : {&settings.Location, &settings.GiftCode, &settings.Ranking}) {
    for (const auto& [host, port] : backend->Hosts) {
      if (url.starts_with(BackendUrl(host, port, ""))) return true;
    }
  }
  return false;
}

}  // namespace Hearth::Platform
