// The game's connection to the server side on this machine: its start, documents, remote values and backend calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/cloud_connection.h"
#include "platform/documents/document_store.h"
#include "platform/http/curl_http_client.h"
#include "platform/remote_config.h"

namespace Hearth::Platform {

class LocalServices;

class LocalCloudConnection final : public CloudConnection {
 public:
  explicit LocalCloudConnection(LocalServices& services) : _services(services) {}

  Engine::Task<DependencyStatus> CheckDependencies() override;

 private:
  LocalServices& _services;
};

// A commit is stored inside the call, so quitting straight after it loses nothing; only the answer comes later.
class LocalDocumentStore final : public DocumentStore {
 public:
  explicit LocalDocumentStore(LocalServices& services) : _services(services) {}

  Engine::Task<DocumentSnapshot> Get(DocumentPath path) override;
  Engine::Task<std::vector<DocumentSnapshot>> Find(Query query) override;
  Engine::Task<> Commit(WriteBatch batch) override;

 private:
  void Write(const WriteBatch& batch);
  void SendPendingBatches();
  void ForgetAppliedBatches();
  bool CommitAroundDamage(std::int64_t number, const std::string& id, WriteBatch batch);

  LocalServices& _services;
  // Whether this run has asked for a checkpoint since it found offline writes that online.db holds.
  bool _isCheckpointAsked = false;
};

class LocalRemoteConfig final : public RemoteConfig {
 public:
  explicit LocalRemoteConfig(LocalServices& services) : _services(services) {}

  void SetDefaults(ConfigValues defaults) override { _defaults = std::move(defaults); }
  Engine::Task<> Fetch(int cacheSeconds) override;
  void Activate() override { _active = _fetched; }

  std::string GetString(const std::string& key) const override;
  std::int64_t GetLong(const std::string& key) const override;
  bool GetBool(const std::string& key) const override;

 private:
  LocalServices& _services;
  ConfigValues _defaults;
  ConfigValues _fetched;
  ConfigValues _active;
  std::optional<Engine::DateTime> _lastFetch;
};

// Only a host that the settings name is reached over the network; the local backend answers for any other.
class RoutingHttpClient final : public HttpClient {
 public:
  explicit RoutingHttpClient(LocalServices& services) : _services(services) {}

  Engine::Task<HttpResponse> Send(HttpRequest request) override;

 private:
  bool IsConfiguredHost(const std::string& url) const;

  LocalServices& _services;
  CurlHttpClient _network;
};

}  // namespace Hearth::Platform
