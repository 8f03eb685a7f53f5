#include "platform/local/storage/data_folder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "platform/local/storage/file_calls.h"
#include "platform/local/storage/sqlite_name.h"
#include "platform/service_error.h"
#include "platform/start_refusal.h"

namespace Hearth::Platform {
namespace {

// Times are Unix milliseconds.
constexpr auto OnlineTables = R"(
  CREATE TABLE documents(collection TEXT NOT NULL, id TEXT NOT NULL, body TEXT NOT NULL, PRIMARY KEY(collection, id));
  CREATE TABLE provider_links(provider INTEGER NOT NULL, account TEXT NOT NULL, player_id TEXT NOT NULL,
                              PRIMARY KEY(provider, account), UNIQUE(provider, player_id));
  CREATE TABLE store_transactions(number INTEGER PRIMARY KEY AUTOINCREMENT, product_id TEXT NOT NULL,
                                  paid_time INTEGER NOT NULL, is_finished INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE gift_codes(code TEXT PRIMARY KEY, rewards TEXT NOT NULL, uses INTEGER NOT NULL,
                          expiry_time INTEGER NOT NULL, code_group TEXT NOT NULL);
  CREATE TABLE gift_claims(code TEXT NOT NULL, player_id TEXT NOT NULL, PRIMARY KEY(code, player_id));
)";

// Every guest id that this folder has made, so that a lost device.db does not take the way to the save with it. A copy
// of an older shape that was put back holds it already, as the file that it replaced held it.
constexpr auto GuestTable = R"(
  CREATE TABLE IF NOT EXISTS guests(player_id TEXT PRIMARY KEY, made_time INTEGER NOT NULL);
)";

constexpr auto DeviceTables = R"(
  CREATE TABLE preferences(key TEXT PRIMARY KEY, value TEXT NOT NULL);
  CREATE TABLE files(name TEXT PRIMARY KEY, body TEXT NOT NULL);
  CREATE TABLE identities(name TEXT PRIMARY KEY, value TEXT NOT NULL);
  CREATE TABLE pending_batches(number INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL);
  CREATE TABLE notifications(id INTEGER PRIMARY KEY, delivery_time INTEGER NOT NULL, channel TEXT NOT NULL,
                             title TEXT NOT NULL, body TEXT NOT NULL);
)";

// Offline writes that could not be read back, kept for whoever can mend them.
constexpr auto SetAsideTable = R"(
  CREATE TABLE set_aside_batches(number INTEGER PRIMARY KEY, body TEXT NOT NULL, reason TEXT NOT NULL);
)";

// The ids of the offline writes that the save holds, each written in the transaction that applied it, so that one sent
// again after a kill, before device.db let go of it, is known and passed over. It is the save's, and a copy put back
// keeps its own: those writes that it lacks are applied to it again.
constexpr auto AppliedTable = R"(
  CREATE TABLE IF NOT EXISTS applied_batches(id TEXT PRIMARY KEY);
)";

// Each offline write has a random id, which tells it apart even from those of a device.db made anew, whose numbers
// start again. Those of an older folder's are given theirs as it is upgraded.
constexpr auto BatchIds = R"(
  ALTER TABLE pending_batches ADD COLUMN id TEXT NOT NULL DEFAULT '';
  UPDATE pending_batches SET id = lower(hex(randomblob(16)));
)";

const std::string OnlineCreate = std::string(OnlineTables) + GuestTable + AppliedTable;
const std::string DeviceCreate = std::string(DeviceTables) + SetAsideTable + BatchIds;
const Schema OnlineSchema{OnlineCreate.c_str(), {GuestTable, AppliedTable}};
const Schema DeviceSchema{DeviceCreate.c_str(), {SetAsideTable, BatchIds}};

[[noreturn]] void Refuse(StartRefusal::Reason reason, const std::filesystem::path& path, std::string_view detail) {
  throw StartRefusal(reason, path, std::string(detail));
}

// A link on the way to the folder, or the folder itself, that leads to nothing, as to a folder on a disk that is not
// there. Making the folder it names could put a new game where the player's save is not, so it is told as it is.
void ExpectNoLinkToNothing(const std::filesystem::path& directory) {
  for (std::filesystem::path step = directory; step.has_relative_path(); step = step.parent_path()) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(step, error))) continue;
    const std::filesystem::file_type type = std::filesystem::status(step, error).type();
    if (error == std::errc::too_many_symbolic_link_levels) {
      Refuse(StartRefusal::Reason::LinkToNothing, step, "it is a link that leads back to itself");
    }
    if (type == std::filesystem::file_type::not_found) {
      Refuse(StartRefusal::Reason::LinkToNothing, step,
             fmt::format("it is a link to {}, which is missing", std::filesystem::read_symlink(step, error).string()));
    }
  }
}

// The most that a file's name takes in the folder, with the folders between: a backup's draft,
// backups/N-TIME/online.db.part, whose N has at most 16 digits and TIME 13.
constexpr std::size_t DeepestFileBytes = 64;

// Readable by its owner only. A folder of an older version's, which was open to all, is closed too. One whose files
// SQLite could not open by any name is refused before anything is made in it.
std::filesystem::path EnsureDirectory(const std::filesystem::path& directory) {
  if (directory.empty()) return directory;
  if (!SqliteName::CanName(directory, DeepestFileBytes)) {
    Refuse(StartRefusal::Reason::TooLong, directory,
           fmt::format("the paths of its files would pass the {} bytes that SQLite takes, and the system offers no "
                       "shorter names for them",
                       SqlitePathBytes));
  }
  std::error_code error;
  const bool isMade = std::filesystem::create_directories(directory, error);
  if (error == std::errc::file_exists || error == std::errc::too_many_symbolic_link_levels) {
    ExpectNoLinkToNothing(directory);
  }
  if (error == std::errc::not_a_directory) Refuse(StartRefusal::Reason::NotAFolder, directory, error.message());
  if (error) Refuse(StartRefusal::Reason::ReadOnly, directory, error.message());
  if (isMade || std::filesystem::exists(std::filesystem::symlink_status(directory / "online.db", error))) {
    chmod(directory.c_str(), S_IRWXU);
  }
  return directory;
}

// backups/ holds the copies that mend a damaged save. One that the game may not write, as one that a run as root made,
// or that is no folder, would leave the player without them, told only in the log, until a damaged save finds none:
// the start is refused as for a folder that cannot be written, naming it. A link to a folder elsewhere is followed, as
// the copies are; a read-only disk is refused as the save's, by the files on it.
const std::filesystem::path& ExpectWritableBackups(const std::filesystem::path& directory) {
  if (directory.empty()) return directory;
  const std::filesystem::path backups = directory / "backups";
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(backups, error))) return directory;
  if (!std::filesystem::is_directory(std::filesystem::status(backups, error))) {
    Refuse(StartRefusal::Reason::ReadOnly, backups, "it is not a folder, and the game keeps its backups there");
  }
  if (access(backups.c_str(), R_OK | W_OK | X_OK) != 0 && (errno == EACCES || errno == EPERM)) {
    Refuse(StartRefusal::Reason::ReadOnly, backups,
           fmt::format("{}, and the game keeps its backups there", std::strerror(errno)));
  }
  return directory;
}

// The guest id lives on in online.db, so an empty device.db holds nothing to keep but is set aside all the same.
std::filesystem::path SetAsideIfEmpty(const std::filesystem::path& path) {
  std::error_code error;
  if (path.empty() || std::filesystem::file_size(path, error) != 0 || error) return path;
  int free = 1;
  while (std::filesystem::exists(fmt::format("{}.empty-{}", path.string(), free))) ++free;
  const std::string aside = fmt::format("{}.empty-{}", path.string(), free);
  // The new one made in its place syncs the folder. Should a power cut undo both, the empty file is set aside again.
  if (FileCalls::Rename(path, aside) != 0) Refuse(StartRefusal::Reason::ReadOnly, path, std::strerror(errno));
  Engine::Log::Warning("{} was empty; it is kept as {}, and a new one is made", path.string(), aside);
  return path;
}

// A folder with backups but no save has lost it, and is no new folder, even where no backup can be put back. So has
// one whose device.db is kept: online.db is made before it, and a new game there would take the player's place.
// What a restore cut short left of its reading goes first, even where the save is then refused and the player quits.
std::filesystem::path ExpectSave(const std::filesystem::path& path, const Backups& backups) {
  backups.ClearLeftovers();
  std::error_code error;
  // A link, wherever it leads, is what the file's own check refuses.
  if (path.empty() || std::filesystem::exists(std::filesystem::symlink_status(path, error))) return path;
  // Whoever's they are: which of them is the player's is for the refusal to tell.
  if (!backups.Found().empty()) {
    Refuse(StartRefusal::Reason::Damaged, path, "the save is missing, though backups of it are kept");
  }
  const std::filesystem::path device = path.parent_path() / "device.db";
  if (std::filesystem::file_size(device, error) > 0 && !error) {
    // Named, so that the advice to move the file away to start anew is about the file that is there.
    Refuse(StartRefusal::Reason::Damaged, device, "the save that it belongs to, online.db, is missing");
  }
  return path;
}

// The folder that the base-directory convention names by `variable`, or `fallback` under the home folder without it.
std::filesystem::path UnderHome(const char* variable, const char* fallback) {
  constexpr auto Name = "hearth-journal";
  // A relative one is passed over, as the convention has it: it would give each folder that the game is started from
  // a folder of its own.
  const char* base = std::getenv(variable);
  if (base && *base == '/') return std::filesystem::path(base) / Name;
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::filesystem::path(home) / fallback / Name;
  // Without HOME, as under a service manager or `env -i`, the user database knows the home folder.
  std::vector<char> buffer(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), 16384L));
  passwd entry{}, *found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/') {
    return std::filesystem::path(found->pw_dir) / fallback / Name;
  }
  throw ServiceError("There is no home folder to keep the game's data in; name a folder with --data-dir");
}

}  // namespace

std::filesystem::path DefaultDataDirectory() { return UnderHome("XDG_DATA_HOME", ".local/share"); }

std::filesystem::path DefaultStateDirectory() { return UnderHome("XDG_STATE_HOME", ".local/state"); }

DataFolder::DataFolder(const std::filesystem::path& directory)
    : Directory(EnsureDirectory(directory)),
      Copies(ExpectWritableBackups(directory)),
      Settings(directory.empty() ? SettingsFile::Generate() : SettingsFile::Open(PathOf("settings.json"))),
      Online(ExpectSave(PathOf("online.db"), Copies), OnlineSchema),
      OnDevice(SetAsideIfEmpty(PathOf("device.db")), DeviceSchema) {
  for (const char* file : {"game.log", "analytics.jsonl"}) {
    // A link is not followed, so what it leads to keeps its mode; the game plays on without the file.
    std::error_code error;
    if (!directory.empty() && !std::filesystem::is_symlink(std::filesystem::symlink_status(PathOf(file), error))) {
      MakePrivate(PathOf(file));
    }
  }
}

std::optional<std::string> RememberedLanguage(const std::filesystem::path& directory) {
  // Opened to read, a pipe would keep the refusal waiting for a writer.
  std::error_code error;
  if (directory.empty() || !std::filesystem::is_regular_file(directory / "device.db", error)) return std::nullopt;
  try {
    const SqliteName name(directory / "device.db");
    SQLite::Database device(name.Name().c_str(), SQLite::OPEN_READONLY, 0, name.Vfs());
    SQLite::Statement query(device, "SELECT value FROM preferences WHERE key = 'language'");
    if (query.executeStep()) return query.getColumn(0).getString();
    return std::nullopt;
  } catch (const ServiceError&) {
    // The refusal says what is wrong with the file; the language falls back on the device's.
    return std::nullopt;
  } catch (const SQLite::Exception&) {
    return std::nullopt;
  }
}

GameLock::GameLock(const std::filesystem::path& directory) {
  if (directory.empty()) return;
  _handle = open(EnsureDirectory(directory).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_handle < 0) Refuse(StartRefusal::Reason::ReadOnly, directory, std::strerror(errno));
  if (flock(_handle, LOCK_EX | LOCK_NB) == 0) return;
  close(_handle);
  Refuse(StartRefusal::Reason::InUse, directory, "another game is already running on this data folder");
}

GameLock::~GameLock() {
  if (_handle >= 0) close(_handle);
}

}  // namespace Hearth::Platform
