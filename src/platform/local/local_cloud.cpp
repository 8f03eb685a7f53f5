#include "platform/local/local_cloud.h"

#include <fmt/format.h>

#include <cstdlib>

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

WriteBatch Decode(const std::string& text) {
  const Value writes = FromStoredJson(text);
  WriteBatch batch;
  for (const Value& write : writes.AsArray()) {
    const Value::Array& parts = write.AsArray();
    batch.Writes.push_back({static_cast<WriteBatch::Operation>(parts.at(0).AsInteger()),
                            {parts.at(1).AsText(), parts.at(2).AsText()},
                            parts.at(3)});
  }
  return batch;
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
  co_return DocumentSnapshot{path.Id, document.has_value(), std::move(document).value_or(Value())};
}

Task<std::vector<DocumentSnapshot>> LocalDocumentStore::Find(Query query) {
  co_await _services.Switches.Reach(Service::DocumentReads);
  SendPendingBatches();
  co_return _services.Documents.Find(query);
}

Task<> LocalDocumentStore::Commit(WriteBatch batch) {
  std::exception_ptr failure;
  try {
    Write(batch);
  } catch (const std::exception&) {
    failure = std::current_exception();
  }
  co_await _services.Switches.Latency(Service::DocumentWrites);
  if (failure) std::rethrow_exception(failure);
}

void LocalDocumentStore::Write(const WriteBatch& batch) {
  if (!_services.Switches.IsOffline) SendPendingBatches();
  if (batch.Writes.empty()) return;
  if (_services.Switches.TakeFailure(Service::DocumentWrites)) throw ServiceError("The commit failed");
  if (_services.Switches.IsOffline) {
    _services.Folder.OnDevice.Execute("INSERT INTO pending_batches(body) VALUES(?)", {Encode(batch)});
  } else {
    _services.Documents.Commit(batch);
  }
}

// A crash between the two steps applies that one batch again, which changes nothing.
void LocalDocumentStore::SendPendingBatches() {
  Database& device = _services.Folder.OnDevice;
  while (const auto number = device.SelectOne("SELECT number FROM pending_batches ORDER BY number LIMIT 1")) {
    _services.Documents.Commit(
        Decode(device.SelectOne("SELECT body FROM pending_batches WHERE number = ?", {*number}).value()));
    device.Execute("DELETE FROM pending_batches WHERE number = ?", {*number});
  }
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
  if (IsConfiguredHost(request.Url)) co_return co_await _network.Send(std::move(request));
  co_return Backend(_services.Folder, _services.Documents).Handle(RouteOf(request.Url), request);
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
