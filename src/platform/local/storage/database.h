// One SQLite file with a schema version. Every failure is a ServiceError that names the file; one found while opening
// is a StartRefusal.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/service_error.h"

namespace SQLite {
class Database;
}

namespace Hearth::Platform {

class SqliteName;

struct Schema {
  // What a new file is made with.
  const char* Create;
  // Upgrades[i] takes a file of version i + 1 to version i + 2, so the version is Upgrades.size() + 1.
  std::vector<const char*> Upgrades;

  int Version() const { return static_cast<int>(Upgrades.size()) + 1; }
};

// A write that the disk, or the owner's quota on it, has no room for. Nothing of it is made.
class DiskFull : public ServiceError {
 public:
  using ServiceError::ServiceError;
};

class Database {
 public:
  using Parameters = std::initializer_list<std::variant<std::int64_t, std::string>>;
  using Row = std::vector<std::string>;

  // An empty path is a database in memory. A missing file is made whole under another name and then put in place, so
  // the game never leaves an empty one behind; an empty, damaged or newer file is refused untouched. An older one is
  // upgraded.
  Database(std::filesystem::path path, const Schema& schema);
  ~Database();

  // Returns the number of rows changed.
  int Execute(const char* sql, Parameters parameters = {});
  // Every column comes back as text.
  std::vector<Row> Select(const char* sql, Parameters parameters = {});
  std::optional<std::string> SelectOne(const char* sql, Parameters parameters = {});

  // Holds the write lock from the start, so what `changes` reads cannot change under it. An exception undoes it all.
  void Transact(const std::function<void()>& changes);

  // Moves what the journal holds into the file itself, so that the file alone has every commit, and cuts the journal
  // back to nothing. It runs on a thread of its own, so that no frame waits for the disk. After one that failed, each
  // call waits for its own, and a failure of that is a ServiceError, until one goes well. Checkpoints that keep leaving
  // commits in the journal, as while another program reads the file, are logged, and so is the one that ends them.
  void Checkpoint();
  // Until the checkpoints asked for have ended. Returns whether the last of them moved every commit into the file.
  bool WaitForCheckpoint();
  // The same of the last checkpoint that has ended, without waiting for one under way.
  bool IsCheckpointed();
  // Until the checkpoints asked for have ended: how the last of them failed, naming the file, or none. Commits since
  // the last one that went well may then live only in a journal that the disk has refused to hold.
  std::optional<std::string> CheckpointFailure();
  // A whole copy of the file at `from`, consistent even while others write, made with a mode of 0600. It opens
  // connections of its own, so it may run on any thread. The caller syncs the folder of `to`, once for all that it
  // copies there.
  static void Copy(const std::filesystem::path& from, const std::filesystem::path& to);
  // Why the file at `path` cannot be opened whole, or none. It is read as a file that nobody changes, so that the check
  // writes nothing into it or beside it.
  static std::optional<std::string> FindDamage(const std::filesystem::path& path);
  // Calls `visit` with each row that `sql` selects from the file at `path`, read as FindDamage reads it, until it
  // returns false. A failure is a ServiceError.
  static void ReadUntouched(const std::filesystem::path& path, const char* sql,
                            const std::function<bool(const Row&)>& visit);

  const std::filesystem::path& Path() const { return _path; }
  // Whether the file at the path is still the one opened, not removed, replaced or written over in place since;
  // always so in memory.
  bool IsInPlace() const;

 private:
  void Open(const Schema& schema);
  void Prepare(const Schema& schema);
  // A write into a file that has left the folder under the game, removed or replaced, would be lost with the run.
  void ExpectFileInPlace() const;
  void TellHeldBack();
  template <class Action>
  auto Checked(Action action);

  class Checkpointer;
  struct Tie;

  std::filesystem::path _path;
  // What SQLite opens the file by, held for as long as the connection.
  std::unique_ptr<SqliteName> _name;
  std::unique_ptr<SQLite::Database> _connection;
  // The device and inode of the file opened; none in memory.
  std::optional<std::pair<std::uint64_t, std::uint64_t>> _opened;
  // What the file and its journal held as last seen; none in memory.
  std::shared_ptr<Tie> _tie;
  // Made on first use, and ended before the connection.
  std::unique_ptr<Checkpointer> _checkpointer;
  // The checkpoints in a row that left commits in the journal, and at how many the log is told so next.
  int _heldBack = 0;
  int _heldBackTold = 0;
};

// Makes the file if need be, readable and writable by its owner only, and takes those rights from everyone else.
void MakePrivate(const std::filesystem::path& file);

}  // namespace Hearth::Platform
