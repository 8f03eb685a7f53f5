// backups/ in the data folder: whole copies of both databases, made after a save pass that went well. The newest few
// are kept; a damaged save can be put back from one, and what it replaces is kept beside it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/time/date_time.h"

namespace Hearth::Platform {

class Database;

struct BackupCopy {
  std::filesystem::path Folder;
  // The later, the higher: what the copy holds in its file `number`, or its folder's name where it holds none, so
  // that a copy renamed by hand keeps its place.
  long long Number = 0;
  // When it was made, by the game's clock.
  Engine::DateTime Time;
};

class Backups {
 public:
  static constexpr int Kept = 3;
  // Between two copies of one run. The first pass of a run always makes one.
  static constexpr auto Interval = std::chrono::minutes(10);
  // After a copy that failed, until one is made, as where backups/ cannot be written or the disk lacks room.
  static constexpr auto RetryInterval = std::chrono::minutes(1);
  // A copy is made only where the disk keeps room beside it for the save once more and this much, so that no copy
  // takes the space that the passes after it need.
  static constexpr std::uintmax_t SpareBytes = 4 << 20;
  // A copy every ten minutes takes longer than the game will be played to come near it, so the next number never
  // overflows. A name beyond it is no copy of this game's.
  static constexpr long long MaxNumber = 1'000'000'000'000'000;

  // The bytes free to this user on the disk that holds a folder.
  using RoomLeft = std::function<std::uintmax_t(const std::filesystem::path&)>;
  static std::uintmax_t RoomOnDisk(const std::filesystem::path& folder);

  // Nothing is kept for an empty directory.
  explicit Backups(std::filesystem::path dataDirectory, RoomLeft roomLeft = RoomOnDisk)
      : _directory(std::move(dataDirectory)), _roomLeft(std::move(roomLeft)) {}
  Backups(const Backups&) = delete;
  Backups& operator=(const Backups&) = delete;
  // What the last copy left untold is logged, as at Finish.
  ~Backups();

  // The player's own copies, newest first. A copy that a crash left half made is not one. A copy is the player's where
  // it holds one of the guest ids that the save holds: those of online.db, which holds the save, or of device.db where
  // online.db holds none that can be read. A copy of another folder's, as another player's online.db beside the
  // player's own device.db, or one whose ids cannot be read, is logged and left as it is. Where the save holds no id
  // that can be read, as when both files are lost or damaged, the copies are the player's only if they are all one
  // player's: none is taken for the player's while another player's lies beside it.
  std::vector<BackupCopy> List() const;
  // Every folder named as a copy, whoever's save it holds.
  std::vector<BackupCopy> Found() const;
  // A line for each copy that the user may not read, as one that a run as root made, which says why. Such a copy is
  // neither listed nor let go of.
  std::vector<std::string> Unreadable() const;
  // The newest copy whose two files open whole, and that was not put back since the last save pass that went well.
  // Those passed over are logged and kept as they are.
  std::optional<BackupCopy> Newest() const;

  // Copies both databases if one is due, and then lets the oldest copies go, on a thread of its own so that no frame
  // waits for it. Returns whether one was due. A copy that failed, or that was skipped for want of room, is logged at
  // the next call. Where the game has given the load's check (CheckSavesWith), the save is read for it first, here on
  // the game's thread, and one that the load would refuse is not copied; the copy made after it must hold what was
  // checked, or it is made again with the next pass.
  bool AfterPass(Database& online, Database& device, Engine::DateTime now);
  // Until the copy under way is made.
  void Wait();
  // As the run ends, after its last pass: no pass comes after it to make again a copy that the save changed under, or
  // to tell how the last copy went. That copy is made again here, and whatever was skipped or failed is logged.
  void Finish(Database& online, Database& device, Engine::DateTime now);
  // Why the last copy that was due failed, or was skipped for want of room, until one is made: the player is told,
  // since without copies a damaged save cannot be mended. None where the save changed under the copy and it is made
  // again.
  std::optional<std::string> Failing();

  // Where a restore reads the file that it replaces, with its journal, in the data folder.
  static constexpr const char* ReadingFolder = "restore-reading";
  // What a restore that a kill cut short left of its reading, as the next start clears.
  void ClearLeftovers() const;

  // Puts the copy in place of online.db and device.db. The files that it replaces, with their journals, are renamed
  // to *.replaced-N, and nothing is deleted. The databases must not be open. A folder that cannot be synced after it
  // fails the restore as well, since a power cut could undo it, though the copy's files are in place.
  void Restore(const BackupCopy& copy) const;

 private:
  // Logs the notes and the failure of the copies made since it was last called.
  void Tell();
  // `checked` is the digest of what the load's check found sound, which the copy must hold.
  void Copy(std::filesystem::path online, std::filesystem::path device, Engine::DateTime now,
            std::optional<std::uint64_t> checked);

  std::filesystem::path _directory;
  RoomLeft _roomLeft;
  std::optional<Engine::DateTime> _lastCopy;
  std::thread _copying;
  std::mutex _mutex;
  std::optional<std::string> _failure;
  // As Failing() tells it.
  std::optional<std::string> _failing;
  // The save changed between its check and its copy, which the next pass makes again, or Finish where none comes.
  bool _isCopyDueAgain = false;
  // Whether this run has let the copies put back be offered again, after its first pass that went well.
  bool _isPutBackCleared = false;
  // The copies that the last one left as they are, since they are not the player's.
  std::vector<std::string> _notes;
};

}  // namespace Hearth::Platform
