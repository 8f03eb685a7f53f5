#include "platform/local/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/service_error.h"

namespace Hearth::Platform {
namespace {

constexpr int SchemaVersion = 1;

// Times are Unix milliseconds.
constexpr auto OnlineSchema = R"(
  CREATE TABLE documents(collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY(collection, id));
  CREATE TABLE provider_links(provider INTEGER NOT NULL, account TEXT NOT NULL, player_id TEXT NOT NULL,
                              PRIMARY KEY(provider, account), UNIQUE(provider, player_id));
  CREATE TABLE store_transactions(number INTEGER PRIMARY KEY AUTOINCREMENT, product_id TEXT NOT NULL,
                                  paid_time INTEGER NOT NULL, is_finished INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE gift_codes(code TEXT PRIMARY KEY, rewards TEXT NOT NULL, uses INTEGER NOT NULL,
                          expiry_time INTEGER NOT NULL, code_group TEXT NOT NULL);
  CREATE TABLE gift_claims(code TEXT NOT NULL, player_id TEXT NOT NULL, PRIMARY KEY(code, player_id));
)";

constexpr auto DeviceSchema = R"(
  CREATE TABLE preferences(key TEXT PRIMARY KEY, value TEXT NOT NULL);
  CREATE TABLE files(name TEXT PRIMARY KEY, body TEXT NOT NULL);
  CREATE TABLE identities(name TEXT PRIMARY KEY, value TEXT NOT NULL);
  CREATE TABLE pending_batches(number INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL);
  CREATE TABLE notifications(id INTEGER PRIMARY KEY, delivery_time INTEGER NOT NULL, channel TEXT NOT NULL,
                             title TEXT NOT NULL, body TEXT NOT NULL);
)";

const std::filesystem::path& EnsureDirectory(const std::filesystem::path& directory) {
  std::error_code error;
  if (!directory.empty()) std::filesystem::create_directories(directory, error);
  if (error) throw ServiceError(fmt::format("{}: {}", directory.string(), error.message()));
  return directory;
}

}  // namespace

std::filesystem::path DefaultDataDirectory() {
  constexpr auto Name = "hearth-journal";
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) return std::filesystem::path(dataHome) / Name;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local/share" / Name;
  throw ServiceError("Neither XDG_DATA_HOME nor HOME is set; name a folder with --data-dir");
}

DataFolder::DataFolder(const std::filesystem::path& directory)
    : Directory(EnsureDirectory(directory)),
      Settings(directory.empty() ? SettingsFile::Generate() : SettingsFile::Open(PathOf("settings.json"))),
      Online(PathOf("online.db"), SchemaVersion, OnlineSchema),
      OnDevice(PathOf("device.db"), SchemaVersion, DeviceSchema) {}

GameLock::GameLock(const std::filesystem::path& directory) {
  if (directory.empty()) return;
  _handle = open(EnsureDirectory(directory).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_handle < 0) throw ServiceError(fmt::format("{}: {}", directory.string(), std::strerror(errno)));
  if (flock(_handle, LOCK_EX | LOCK_NB) == 0) return;
  close(_handle);
  throw ServiceError(fmt::format("{}: another game is already running on this data folder", directory.string()));
}

GameLock::~GameLock() {
  if (_handle >= 0) close(_handle);
}

}  // namespace Hearth::Platform
