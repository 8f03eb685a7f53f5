/*
 * Builds the endpoints of three backends by laying the install's settings over the table rows.
 * Versions and the game id come from the tables alone, the keys from the settings alone, and a
 * configured host replaces the table's address.
 */
#include "gamedata/backend_config.h"

#include "gamedata/tables/player_tables.h"
#include "gamedata/vode_loader.h"
#include "platform/service_settings.h"

namespace Com::Orvan::Vode::BackendConfig {
namespace {

using Hearth::Platform::BackendSettings;
using Hearth::Platform::ServiceSettings;

const ServiceSettings& Settings() { return Hearth::Engine::Singleton::Of<ServiceSettings>(); }

// With no configured host at this index the table's address stays. The keys are overwritten either
// way, and all hosts of a backend share them.
BackendEndpoint Configured(BackendEndpoint endpoint, const BackendSettings& settings, size_t hostIndex = 0) {
  if (hostIndex < settings.Hosts.size()) {
    endpoint.Host = settings.Hosts[hostIndex].Host;
    endpoint.Port = settings.Hosts[hostIndex].Port;
  }
  endpoint.PublicKey = settings.PublicKey;
  endpoint.SecretKey = settings.SecretKey;
  return endpoint;
}

}  // namespace

std::vector<BackendEndpoint> Location() {
  const auto& rows = VodeLoader::GetCsv<Csv::ApiUtilsConfig>().Configs;
  if (rows.empty()) return {};
  const BackendSettings& settings = Settings().Location;
  std::vector<BackendEndpoint> endpoints;
  // Configured hosts, if any, set the number of endpoints. Hosts beyond the last row reuse it:
  // with 3 hosts and 2 rows, the third takes its version from row 1.
  for (size_t i = 0; i < (settings.Hosts.empty() ? rows.size() : settings.Hosts.size()); ++i) {
    const auto& row = rows[std::min(i, rows.size() - 1)];
    endpoints.push_back(Configured({row.apiHost, row.apiPort, row.apiVersion}, settings, i));
  }
  return endpoints;
}

BackendEndpoint GiftCode() {
  const auto& row = VodeLoader::GetCsv<Csv::ApiGiftCodeConfig>().Config;
  return Configured({row.apiHost, row.apiPort, row.apiVersion, row.gameId}, Settings().GiftCode);
}

BackendEndpoint Ranking() {
  const auto& row = VodeLoader::GetCsv<Csv::ApiRankingConfig>().Config;
  return Configured({row.apiHost, row.apiPort, row.apiVersion}, Settings().Ranking);
}

}  // namespace Com::Orvan::Vode::BackendConfig
