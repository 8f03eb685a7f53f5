#include "platform/local/storage/backups.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <ranges>

#include "engine/core/log.h"
#include "platform/local/storage/database.h"
#include "platform/local/storage/file_calls.h"
#include "platform/local/storage/stored_json.h"
#include "platform/service_error.h"

namespace Hearth::Platform {
namespace {

namespace fs = std::filesystem;

// A copy's folder is "<number>-<Unix milliseconds>": the number orders them even when the clock has been set back.
std::optional<std::pair<long long, Engine::DateTime>> ParseName(const std::string& name) {
  char* end = nullptr;
  const long long number = std::strtoll(name.c_str(), &end, 10);
  if (end == name.c_str() || *end != '-') return std::nullopt;
  const char* time = end + 1;
  const long long milliseconds = std::strtoll(time, &end, 10);
  if (end == time || *end != '\0') return std::nullopt;
  return std::pair{number, Engine::DateTime(Engine::TimeSpan(milliseconds))};
}

constexpr const char* Files[] = {"online.db", "device.db"};

// Why a copy would be refused once put back, or none.
std::optional<std::string> FindDamage(const BackupCopy& copy) {
  for (const char* file : Files) {
    if (const auto damage = Database::FindDamage(copy.Folder / file)) return fmt::format("{}: {}", file, *damage);
  }
  // Sound pages may still hold a text that the load cannot read.
  std::optional<std::string> damage;
  try {
    Database::ReadUntouched(copy.Folder / Files[0], "SELECT collection, id, body FROM documents",
                            [&](const Database::Row& row) {
                              try {
                                FromStoredJson(row[2]);
                              } catch (const DamagedDocument& failure) {
                                damage = fmt::format("{}: {}/{}: {}", Files[0], row[0], row[1], failure.what());
                              }
                              return !damage;
                            });
  } catch (const ServiceError& failure) {
    return failure.what();
  }
  return damage;
}

}  // namespace

std::vector<BackupCopy> Backups::List() const {
  std::vector<BackupCopy> copies;
  std::error_code error;
  if (_directory.empty()) return {};
  for (const auto& entry : fs::directory_iterator(_directory / "backups", error)) {
    const auto parsed = ParseName(entry.path().filename().string());
    // A link in a file's place, wherever it leads, is the copy's damage, and passed over as such.
    const auto isThere = [&](const char* file) {
      std::error_code unseen;
      return fs::exists(fs::symlink_status(entry.path() / file, unseen));
    };
    if (parsed && std::ranges::all_of(Files, isThere)) {
      copies.push_back({entry.path(), parsed->first, parsed->second});
    }
  }
  std::ranges::sort(copies, std::greater<>(), &BackupCopy::Number);
  return copies;
}

std::uintmax_t Backups::RoomOnDisk(const std::filesystem::path& folder) {
  std::error_code error;
  const fs::space_info space = fs::space(folder, error);
  // Where the disk cannot say, the copy is tried, and one that fails gives back what it took.
  return error ? std::numeric_limits<std::uintmax_t>::max() : space.available;
}

std::optional<BackupCopy> Backups::Newest() const {
  for (BackupCopy& copy : List()) {
    const auto damage = FindDamage(copy);
    if (!damage) return copy;
    Engine::Log::Warning("The backup {} is passed over: {}", copy.Folder.string(), *damage);
  }
  return std::nullopt;
}

bool Backups::AfterPass(const Database& online, const Database& device, Engine::DateTime now) {
  if (_directory.empty()) return false;
  {
    std::lock_guard lock(_mutex);
    // The save itself went well; a full disk may still refuse the copy.
    if (const auto failure = std::exchange(_failure, std::nullopt)) {
      Engine::Log::Warning("No backup was made: {}", *failure);
    }
  }
  if (_lastCopy && now >= *_lastCopy && now - *_lastCopy < Interval) return false;
  _lastCopy = now;
  Wait();
  _copying = std::thread([this, online = online.Path(), device = device.Path(), now] { Copy(online, device, now); });
  return true;
}

void Backups::Wait() {
  if (_copying.joinable()) _copying.join();
}

void Backups::Copy(std::filesystem::path online, std::filesystem::path device, Engine::DateTime now) {
  const fs::path folder = _directory / "backups";
  const std::vector<BackupCopy> before = List();
  const long long number = before.empty() ? 1 : before.front().Number + 1;
  const fs::path copy = folder / fmt::format("{}-{}", number, now.time_since_epoch().count());
  const fs::path draft = folder / "next";
  // One that a kill cut short would hold some of the room.
  std::error_code ignored;
  fs::remove_all(draft, ignored);
  // A copy holds no more than the files with their journals.
  std::uintmax_t saveBytes = 0;
  for (const fs::path& file : {online, device}) {
    for (const char* suffix : {"", "-wal"}) {
      std::error_code error;
      const std::uintmax_t bytes = fs::file_size(file.string() + suffix, error);
      if (!error) saveBytes += bytes;
    }
  }
  if (const std::uintmax_t room = _roomLeft(_directory); room < 2 * saveBytes + SpareBytes) {
    std::lock_guard lock(_mutex);
    _failure =
        fmt::format("the disk has {} KiB free, and a copy of {} KiB would leave too little for the saves to come",
                    room >> 10, saveBytes >> 10);
    return;
  }
  bool isRenamed = false;
  try {
    // A copy lasts through a power cut once the disk holds its files, their names in it, and its own name.
    if (fs::create_directories(folder)) FileCalls::SyncFolderOrThrow(_directory);
    chmod(folder.c_str(), S_IRWXU);
    fs::remove_all(draft);
    fs::create_directory(draft);
    chmod(draft.c_str(), S_IRWXU);
    Database::Copy(online, draft / Files[0]);
    Database::Copy(device, draft / Files[1]);
    // A disk may damage a page that no pass writes while the game plays on. Such a copy would be passed over, at the
    // refusal that the damage brings, and would let go of an older copy that is sound.
    if (const auto damage = FindDamage({draft})) {
      throw ServiceError(fmt::format("the save is damaged, and is not copied: {}", *damage));
    }
    FileCalls::SyncFolderOrThrow(draft);
    FileCalls::RenameOrThrow(draft, copy);
    isRenamed = true;
    FileCalls::SyncFolderOrThrow(folder);
  } catch (const std::exception& failure) {
    // What was copied would hold the space that a full disk lacks for the next save. A copy that may not last is
    // none either, and the older ones are kept in its stead.
    fs::remove_all(isRenamed ? copy : draft, ignored);
    std::lock_guard lock(_mutex);
    _failure = failure.what();
    return;
  }
  for (const BackupCopy& old : before | std::views::drop(Kept - 1)) fs::remove_all(old.Folder, ignored);
}

// Both files are copied whole before anything is moved, and online.db takes its place last: a restore cut short
// leaves the folder as it was, or without online.db, which the next start refuses and offers to put back again.
void Backups::Restore(const BackupCopy& copy) const {
  const auto draftOf = [&](const char* file) { return _directory / (std::string(file) + ".new"); };
  const auto failed = [&](const fs::filesystem_error& failure) {
    return ServiceError(
        fmt::format("The backup {} could not be put back: {}", copy.Folder.string(), failure.code().message()));
  };
  try {
    for (const char* file : Files) {
      FileCalls::CopyFile(copy.Folder / file, draftOf(file));
      chmod(draftOf(file).c_str(), S_IRUSR | S_IWUSR);
    }
  } catch (const fs::filesystem_error& failure) {
    std::error_code ignored;
    for (const char* file : Files) fs::remove(draftOf(file), ignored);
    throw failed(failure);
  }
  try {
    for (const char* file : Files) {
      const fs::path current = _directory / file;
      int free = 1;
      // Links too are moved aside, wherever they lead.
      const auto isThere = [](const fs::path& path) { return fs::exists(fs::symlink_status(path)); };
      while (isThere(fmt::format("{}.replaced-{}", current.string(), free))) ++free;
      for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const fs::path part = current.string() + suffix;
        if (isThere(part)) {
          FileCalls::RenameOrThrow(part, fmt::format("{}.replaced-{}{}", current.string(), free, suffix));
        }
      }
    }
    for (const char* file : {Files[1], Files[0]}) FileCalls::RenameOrThrow(draftOf(file), _directory / file);
    // Else a power cut could bring back the damaged files, or none, or the replaced journals beside the copy's files.
    // Put back again, the files in place are kept as *.replaced-N like any others.
    FileCalls::SyncFolderOrThrow(_directory);
  } catch (const fs::filesystem_error& failure) {
    throw failed(failure);
  }
  Engine::Log::Warning("The save was put back from the backup {}", copy.Folder.string());
}

}  // namespace Hearth::Platform
