#include "platform/local/storage/settings_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "foundation/toolkit/encoding.h"
#include "platform/local/storage/file_calls.h"
#include "platform/service_error.h"
#include "platform/start_refusal.h"

namespace Hearth::Platform {
namespace {

using Json = nlohmann::ordered_json;
namespace Toolkit = Orvan::Core::Toolkit;

constexpr int FormatVersion = 1;
constexpr int KeyBytes = 24;
constexpr int HighestPort = 65535;

// Calls `visit(place in the file, member)` for every setting, in the file's order.
template <class Visit>
void ForEachSetting(SettingsFile& file, Visit visit) {
  ServiceSettings& settings = file.Services;
  visit("/device_name", file.DeviceName);
  visit("/country/code", settings.Country.Code);
  visit("/country/name", settings.Country.Name);
  visit("/country/continent_code", settings.Country.ContinentCode);
  visit("/country/continent_name", settings.Country.ContinentName);
  visit("/country/city", settings.Country.City);
  visit("/backend/location/hosts", settings.Location.Hosts);
  visit("/backend/location/secret_key", settings.Location.SecretKey);
  visit("/backend/gift_code/hosts", settings.GiftCode.Hosts);
  visit("/backend/gift_code/secret_key", settings.GiftCode.SecretKey);
  visit("/backend/ranking/hosts", settings.Ranking.Hosts);
  visit("/backend/ranking/public_key", settings.Ranking.PublicKey);
  visit("/backend/ranking/secret_key", settings.Ranking.SecretKey);
  visit("/sdk/store_app_id", settings.Sdk.StoreAppId);
  visit("/sdk/attribution_key", settings.Sdk.AttributionKey);
  visit("/sdk/mediation_key", settings.Sdk.MediationKey);
  visit("/sdk/rewarded_unit", settings.Sdk.RewardedUnit);
  visit("/sdk/interstitial_unit", settings.Sdk.InterstitialUnit);
  visit("/sdk/rewarded_unit_ios", settings.Sdk.RewardedUnitIos);
  visit("/sdk/interstitial_unit_ios", settings.Sdk.InterstitialUnitIos);
  visit("/sdk/second_network_key", settings.Sdk.SecondNetworkKey);
  visit("/sdk/second_network_key_ios", settings.Sdk.SecondNetworkKeyIos);
  visit("/sdk/web_client_id", settings.Sdk.WebClientId);
  visit("/links/store_page", settings.Links.StorePage);
  visit("/links/community", settings.Links.Community);
  visit("/links/support", settings.Links.Support);
  visit("/links/delete_account", settings.Links.DeleteAccount);
  visit("/remote_config", file.RemoteValues);
}

// Each Read returns whether the JSON had the right shape.
bool Read(const Json& json, std::string& text) {
  if (json.is_string()) text = json;
  return json.is_string();
}

bool Read(const Json& json, std::vector<BackendHost>& hosts) {
  if (!json.is_array()) return false;
  for (const Json& entry : json) {
    if (!entry.is_object()) return false;
    const Json host = entry.value("host", Json());
    const Json port = entry.value("port", Json());
    if (!host.is_string() || !port.is_number_integer() || port < 1 || port > HighestPort) return false;
    hosts.push_back({host, port});
  }
  return true;
}

bool Read(const Json& json, ConfigValues& values) {
  if (!json.is_object()) return false;
  for (const auto& [key, value] : json.items()) {
    if (value.is_boolean()) {
      values[key] = value.get<bool>();
    } else if (value.is_number_integer() && (!value.is_number_unsigned() ||
                                             value.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max())) {
      values[key] = value.get<std::int64_t>();
    } else if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else {
      return false;
    }
  }
  return true;
}

// A new file names no hosts and no remote values.
Json FirstForm(const std::string& text) { return text; }
Json FirstForm(const std::vector<BackendHost>&) { return Json::array(); }
Json FirstForm(const ConfigValues&) { return Json::object(); }

[[noreturn]] void Refuse(const std::filesystem::path& path, std::string_view reason,
                         StartRefusal::Reason why = StartRefusal::Reason::Settings) {
  throw StartRefusal(why, path, std::string(reason));
}

[[noreturn]] void RefuseFor(const std::filesystem::path& path, int error) {
  const bool cannotWrite = error == EROFS || error == EACCES || error == EPERM || error == ENOSPC;
  Refuse(path, std::strerror(error), cannotWrite ? StartRefusal::Reason::ReadOnly : StartRefusal::Reason::Settings);
}

// Written under another name first, so that no process ever reads half of it or replaces another's keys. A disk that
// fails to make it is one that does not let the game write, whatever its error: there is no file to mend.
void Create(const std::filesystem::path& path) {
  SettingsFile file = SettingsFile::Generate();
  Json json = {{"version", FormatVersion}};
  ForEachSetting(file,
                 [&](const char* place, const auto& member) { json[Json::json_pointer(place)] = FirstForm(member); });
  const std::string text = json.dump(2) + '\n';

  std::string draft = path.string() + ".XXXXXX";
  const int handle = mkstemp(draft.data());  // Mode 0600.
  if (handle < 0) RefuseFor(path, errno);
  const ssize_t written = FileCalls::Write(handle, text.data(), text.size(), draft);
  // Only a full disk writes less than asked without an error.
  if (written >= 0 && written < std::ssize(text)) errno = ENOSPC;
  const bool isWritten = written == std::ssize(text) && FileCalls::Sync(handle, draft) == 0;
  const bool isPlaced =
      isWritten && (FileCalls::Rename(draft, path, RENAME_NOREPLACE) == 0 || link(draft.c_str(), path.c_str()) == 0);
  const bool isCreated = isPlaced || (isWritten && errno == EEXIST);
  const int error = errno;
  FileCalls::Close(handle, draft);
  unlink(draft.c_str());
  if (!isCreated) Refuse(path, std::strerror(error), StartRefusal::Reason::ReadOnly);
  // The file is there for this run. One that a power cut takes is made anew at the next start, with other keys.
  if (isPlaced && FileCalls::SyncFolder(path.parent_path()) != 0) {
    Engine::Log::Warning("{} is made, but a power cut may still take it: {}", path.string(), std::strerror(errno));
  }
}

Json Parse(const std::filesystem::path& path) {
  // A folder opens as a file with nothing in it, and a pipe would keep the start waiting.
  if (std::error_code error; !std::filesystem::is_regular_file(path, error) && !error) Refuse(path, "it is not a file");
  std::ifstream stream(path);
  if (!stream) RefuseFor(path, errno);
  // The parser's own messages quote the text, which holds keys.
  try {
    return Json::parse(stream);
  } catch (const Json::parse_error& failure) {
    Refuse(path, fmt::format("not valid JSON near byte {}", failure.byte));
  } catch (const std::exception&) {
    Refuse(path, "not valid JSON");
  }
}

std::string RandomKey() {
  std::string bytes(KeyBytes, '\0');
  if (RAND_bytes(Toolkit::WritableBytesOf(bytes), KeyBytes) != 1) throw ServiceError("No signing key could be made");
  return Toolkit::ToHex(bytes);
}

}  // namespace

SettingsFile SettingsFile::Generate() {
  SettingsFile file;
  file.Services.Location.SecretKey = RandomKey();
  file.Services.GiftCode.SecretKey = RandomKey();
  file.Services.Ranking.PublicKey = RandomKey();
  file.Services.Ranking.SecretKey = RandomKey();
  return file;
}

SettingsFile SettingsFile::Open(const std::filesystem::path& path) {
  // A link that leads nowhere, or back to itself, is refused when it is read rather than taken for a missing file.
  if (std::error_code error; !std::filesystem::exists(std::filesystem::symlink_status(path, error))) Create(path);
  const Json json = Parse(path);
  if (!json.contains("version") || !json["version"].is_number_integer()) Refuse(path, "\"version\" is missing");
  if (json["version"] > FormatVersion)
    Refuse(path, "written by a newer version of the game", StartRefusal::Reason::Newer);

  SettingsFile file;
  ForEachSetting(file, [&](const char* place, auto& member) {
    const Json::json_pointer pointer(place);
    // A section of another shape would leave every setting in it unread, and its defaults in force unnoticed.
    for (Json::json_pointer section = pointer.parent_pointer(); !section.empty(); section = section.parent_pointer()) {
      if (json.contains(section) && !json[section].is_object()) Refuse(path, section.to_string() + " is not valid");
    }
    if (json.contains(pointer) && !Read(json[pointer], member)) Refuse(path, fmt::format("{} is not valid", place));
  });
  return file;
}

}  // namespace Hearth::Platform
