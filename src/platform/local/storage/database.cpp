#include "platform/local/storage/database.h"

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "platform/local/storage/file_calls.h"
#include "platform/local/storage/sqlite_name.h"
#include "platform/service_error.h"
#include "platform/start_refusal.h"

namespace Hearth::Platform {
namespace {

// How long to wait for another process's transaction.
constexpr int BusyMilliseconds = 5000;
// How long a checkpoint waits for the readers of the file, during which it keeps the game's own commits waiting.
constexpr int CheckpointWaitMilliseconds = 200;
// So many checkpoints in a row that leave commits in the journal are logged, and again at each twice as many: a minute
// of passes, and then less and less often.
constexpr int HeldBackToTell = 6;
// The journal's own header, and each page's header within it.
constexpr std::uintmax_t JournalHeaderBytes = 32, FrameHeaderBytes = 24;
// What a journal begins with, its last bit telling the order of the words that its checksums sum.
constexpr std::uint32_t JournalMagic = 0x377f0682;
constexpr std::uintmax_t MinPageBytes = 512, MaxPageBytes = 65536;

void Bind(SQLite::Statement& statement, Database::Parameters parameters) {
  int index = 0;
  for (const auto& parameter : parameters) {
    std::visit([&](const auto& value) { statement.bind(++index, value); }, parameter);
  }
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
  return path.string() + suffix;
}

StartRefusal::Reason ReasonOf(const SQLite::Exception& failure, int systemError) {
  switch (failure.getErrorCode() & 0xff) {
    // SQLite names a full disk only where a write into a file or its journal fails. One that cannot grow the index
    // beside a journal, as a start makes it anew, is an I/O error as a failing disk's is: the system's error tells
    // them apart.
    case SQLITE_IOERR:
      if (systemError == ENOSPC || systemError == EDQUOT || systemError == EROFS) return StartRefusal::Reason::ReadOnly;
      return StartRefusal::Reason::Damaged;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_FULL: return StartRefusal::Reason::ReadOnly;
    // Another program holds the file past the wait. It is sound, and no backup may take its place.
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return StartRefusal::Reason::InUse;
    default: return StartRefusal::Reason::Damaged;
  }
}

std::uint32_t BigEndian(const unsigned char* bytes) {
  return (std::uint32_t(bytes[0]) << 24) | (std::uint32_t(bytes[1]) << 16) | (std::uint32_t(bytes[2]) << 8) | bytes[3];
}

// A journal's running checksum, over the words of `bytes` in the journal's own order, as SQLite sums them.
void AddToChecksum(std::array<std::uint32_t, 2>& sum, const unsigned char* bytes, std::size_t size, bool isBigEndian) {
  const auto word = [&](std::size_t at) {
    return isBigEndian ? BigEndian(bytes + at)
                       : (std::uint32_t(bytes[at + 3]) << 24) | (std::uint32_t(bytes[at + 2]) << 16) |
                             (std::uint32_t(bytes[at + 1]) << 8) | bytes[at];
  };
  for (std::size_t at = 0; at + 8 <= size; at += 8) {
    sum[0] += word(at) + sum[1];
    sum[1] += word(at + 4) + sum[0];
  }
}

// Where the first page of the journal that fails its checksum begins, if any. SQLite reads the journal up to there
// and passes over the rest. Pages of an earlier journal, which a new one may leave after its own, bear other salts.
// Each page read before is given to `visit`, its own header first.
std::optional<std::uintmax_t> FirstDamagedFrame(std::istream& stream,
                                                const std::array<unsigned char, JournalHeaderBytes>& header,
                                                std::uintmax_t page,
                                                const std::function<void(const unsigned char*)>& visit = {}) {
  const std::uint32_t magic = BigEndian(header.data());
  // Its own, and a page of a size that SQLite writes, which the journal is read by.
  if ((magic & ~1u) != JournalMagic || page < MinPageBytes || page > MaxPageBytes || (page & (page - 1)) != 0) return 0;
  const bool isBigEndian = (magic & 1) != 0;
  std::array<std::uint32_t, 2> sum{};
  AddToChecksum(sum, header.data(), 24, isBigEndian);
  if (sum[0] != BigEndian(&header[24]) || sum[1] != BigEndian(&header[28])) return 0;
  std::vector<unsigned char> frame(FrameHeaderBytes + page);
  for (std::uintmax_t at = JournalHeaderBytes; stream.read(reinterpret_cast<char*>(frame.data()), std::ssize(frame));
       at += frame.size()) {
    if (!std::equal(&frame[8], &frame[16], &header[16])) return std::nullopt;
    AddToChecksum(sum, frame.data(), 8, isBigEndian);
    AddToChecksum(sum, frame.data() + FrameHeaderBytes, page, isBigEndian);
    if (sum[0] != BigEndian(&frame[16]) || sum[1] != BigEndian(&frame[20])) return at;
    if (visit) visit(frame.data());
  }
  return std::nullopt;
}

// Where SQLite keeps the number that the application gives the file. The game keeps there a random number, its
// identity, drawn anew before each checkpoint, so that a file written over by an older copy of itself is told apart.
constexpr std::size_t IdentityAt = 68;
constexpr std::size_t FileHeaderBytes = 100;

// The identity in the header of the file at `path`, read as it lies on the disk; none where the file holds no header.
std::optional<std::uint32_t> FileIdentity(const std::filesystem::path& path) {
  const int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (handle < 0) return std::nullopt;
  std::array<unsigned char, FileHeaderBytes> header{};
  const bool isRead = pread(handle, header.data(), header.size(), 0) == std::ssize(header);
  close(handle);
  if (!isRead) return std::nullopt;
  return BigEndian(&header[IdentityAt]);
}

// The header of the journal beside `path`, where it holds a whole one whose checksum holds; none for an empty one.
std::optional<std::array<unsigned char, JournalHeaderBytes>> JournalHeader(const std::filesystem::path& path) {
  const int handle = open(WithSuffix(path, "-wal").c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (handle < 0) return std::nullopt;
  std::array<unsigned char, JournalHeaderBytes> header{};
  const bool isRead = pread(handle, header.data(), header.size(), 0) == std::ssize(header);
  close(handle);
  const std::uint32_t magic = BigEndian(header.data());
  if (!isRead || (magic & ~1u) != JournalMagic) return std::nullopt;
  std::array<std::uint32_t, 2> sum{};
  AddToChecksum(sum, header.data(), 24, (magic & 1) != 0);
  if (sum[0] != BigEndian(&header[24]) || sum[1] != BigEndian(&header[28])) return std::nullopt;
  return header;
}

// Whether a journal's first salt counts on from the journal before it. A connection that has not yet begun a journal
// itself, as another program's, or the game's own once opened anew, begins an empty one with salts of chance and a
// checkpoint count of 0, which tells nothing of its age.
bool IsCountedOn(const std::array<unsigned char, JournalHeaderBytes>& journal) { return BigEndian(&journal[12]) != 0; }

// The identities that the pages of the file's header in its journal hold, each page read as SQLite reads it, in their
// order.
std::vector<std::uint32_t> JournalIdentities(const std::filesystem::path& path) {
  std::vector<std::uint32_t> identities;
  const auto header = JournalHeader(path);
  if (!header) return identities;
  std::ifstream stream(WithSuffix(path, "-wal"), std::ios::binary);
  stream.seekg(JournalHeaderBytes);
  FirstDamagedFrame(stream, *header, BigEndian(&(*header)[8]), [&](const unsigned char* frame) {
    if (BigEndian(frame) == 1) identities.push_back(BigEndian(&frame[FrameHeaderBytes + IdentityAt]));
  });
  return identities;
}

// Whether the journal beside `path` is another file's, as one that a killed run left beside a copy put back: it holds
// the file's header, and never with the identity that the file holds. Each checkpoint leaves that header in the
// journal that begins after it, so a journal of the file's own holds it, or a later one that a checkpoint moved in. A
// journal cut short before the page that a checkpoint moved in is the file's, but holds older pages than the file
// does, and read into it they would take the file back to a mix of the two.
bool IsForeignJournal(const std::filesystem::path& path) {
  const auto identity = FileIdentity(path);
  if (!identity) return false;
  const std::vector<std::uint32_t> found = JournalIdentities(path);
  return !found.empty() && std::ranges::find(found, *identity) == found.end();
}

// The commits in a journal that a crash or a disk cut short or damaged are lost, and SQLite says nothing of it. A
// whole journal is its header and whole pages, each of which its checksum holds.
void ReportACutJournal(const std::filesystem::path& path) {
  const auto journal = WithSuffix(path, "-wal");
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(journal, error);
  if (error || size == 0) return;
  std::array<unsigned char, JournalHeaderBytes> header{};
  std::ifstream stream(journal, std::ios::binary);
  stream.read(reinterpret_cast<char*>(header.data()), header.size());
  const std::uintmax_t page = BigEndian(&header[8]);
  if (size < JournalHeaderBytes || page == 0 || (size - JournalHeaderBytes) % (FrameHeaderBytes + page) != 0) {
    Engine::Log::Warning("{} was cut short at {} bytes: the commits at its end are lost", journal.string(), size);
  } else if (const auto damaged = FirstDamagedFrame(stream, header, page)) {
    Engine::Log::Warning("{} is damaged at byte {}: the commits from there on are lost", journal.string(), *damaged);
  }
}

// SQLite writes whole pages. A file that ends within one was cut short, which the check of its pages may miss where
// the cut falls within a record.
bool IsCutShort(SQLite::Database& connection, const std::filesystem::path& path) {
  const std::int64_t page = connection.execAndGet("PRAGMA page_size").getInt64();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return !error && page > 0 && size % static_cast<std::uintmax_t>(page) != 0;
}

// Why a file cannot hold a database, before it is opened. A file that cannot be looked at throws; a link that leads
// nowhere, or back to itself, is no file.
std::optional<std::string> FileDamage(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_type type = std::filesystem::status(path, error).type();
  if (error && type != std::filesystem::file_type::not_found && error != std::errc::too_many_symbolic_link_levels) {
    throw std::filesystem::filesystem_error("cannot look at the file", path, error);
  }
  if (type != std::filesystem::file_type::regular) return "it is not a file";
  if (std::filesystem::file_size(path) == 0) return "the file is empty";
  return std::nullopt;
}

// SQLite opens a file's journals beside it by their names, and refuses the file as one that cannot be written where a
// journal is a folder, a pipe or a link that leads nowhere. Such a journal holds no commit, and is named as what is
// wrong, with the journal that it is.
std::optional<std::pair<std::filesystem::path, std::string>> JournalDamage(const std::filesystem::path& path) {
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    const std::filesystem::path journal = WithSuffix(path, suffix);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(journal, error))) continue;
    const std::filesystem::file_type type = std::filesystem::status(journal, error).type();
    if (type != std::filesystem::file_type::regular) {
      return std::pair(journal,
                       fmt::format("it is not a file, and the journal of {} must be one", path.filename().string()));
    }
  }
  return std::nullopt;
}

// Why the pages of an opened database cannot be trusted. A page of another file in a table's place is sound in itself,
// and only the full check, which holds each index against its table's rows, finds what it took.
std::optional<std::string> PageDamage(SQLite::Database& connection, const std::filesystem::path& path) {
  if (IsCutShort(connection, path)) return "the file was cut short";
  if (connection.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") return "the database is damaged";
  return std::nullopt;
}

// A kill leaves a file's journal beside it, and SQLite would read one whose file is gone into a new file of that name
// as its own. It is kept apart, as what is left of the file.
void SetAsideLostJournals(const std::filesystem::path& path) {
  const auto isThere = [](const std::filesystem::path& file) {
    std::error_code unseen;
    return std::filesystem::exists(std::filesystem::symlink_status(file, unseen));
  };
  std::filesystem::remove(WithSuffix(path, "-shm"));
  int free = 1;
  while (isThere(fmt::format("{}.lost-{}-wal", path.string(), free)) ||
         isThere(fmt::format("{}.lost-{}-journal", path.string(), free))) {
    ++free;
  }
  for (const char* suffix : {"-wal", "-journal"}) {
    const std::filesystem::path journal = WithSuffix(path, suffix);
    if (!isThere(journal)) continue;
    const std::string aside = fmt::format("{}.lost-{}{}", path.string(), free, suffix);
    if (FileCalls::Rename(journal, aside) != 0) {
      throw std::filesystem::filesystem_error("cannot set the journal aside", journal, aside,
                                              std::error_code(errno, std::generic_category()));
    }
    Engine::Log::Warning("{} is the journal of a file that is gone; it is kept as {}", journal.string(), aside);
  }
}

// A kill leaves a file's journal beside it, and a copy put back in the file's place would take it for its own and read
// the pages of another file into itself. It is kept apart, as what is left of the file that it was written for.
void SetAsideForeignJournal(const std::filesystem::path& path) {
  std::error_code unseen;
  const auto isFile = [&](const std::filesystem::path& file) {
    return std::filesystem::symlink_status(file, unseen).type() == std::filesystem::file_type::regular;
  };
  const std::filesystem::path journal = WithSuffix(path, "-wal");
  if (!isFile(path) || !isFile(journal) || !IsForeignJournal(path)) return;
  int free = 1;
  while (std::filesystem::exists(
      std::filesystem::symlink_status(fmt::format("{}.foreign-{}-wal", path.string(), free), unseen))) {
    ++free;
  }
  const std::string aside = fmt::format("{}.foreign-{}-wal", path.string(), free);
  if (FileCalls::Rename(journal, aside) != 0) {
    throw std::filesystem::filesystem_error("cannot set the journal aside", journal, aside,
                                            std::error_code(errno, std::generic_category()));
  }
  // The index is made anew from the journal in place, and would still describe the one set aside.
  std::filesystem::remove(WithSuffix(path, "-shm"));
  Engine::Log::Warning(
      "{} is not the journal of {} as the file now is, as where a copy was put back after a kill; "
      "it is kept as {} and not read into it",
      journal.string(), path.string(), aside);
}

// Empty, for SQLite to fill: what lay at its name is replaced, and a link is never followed.
void CreateDraft(const std::filesystem::path& path) {
  const int handle = FileCalls::CreateAnew(path);
  if (handle < 0) {
    throw std::filesystem::filesystem_error("cannot create", path, std::error_code(errno, std::generic_category()));
  }
  close(handle);
}

}  // namespace

void MakePrivate(const std::filesystem::path& file) {
  // Failures are left to whoever opens the file next, who reports them with the reason.
  if (std::error_code error; std::filesystem::exists(file, error)) {
    chmod(file.c_str(), S_IRUSR | S_IWUSR);
  } else if (const int handle = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
             handle >= 0) {
    close(handle);
  }
}

// What a database saw of its file and journal as they lay on the disk, at the last write or checkpoint that found the
// file its own. Shared with the thread of the checkpoints.
struct Database::Tie {
  std::mutex Mutex;
  std::optional<std::uint32_t> Identity;
  // The last identity that a checkpoint drew, which it moves into the file.
  std::optional<std::uint32_t> Drawn;
  std::optional<std::array<unsigned char, JournalHeaderBytes>> Journal;
  // A journal grows under its header, and is cut back only to begin anew under another.
  std::uintmax_t JournalSize = 0;
  // The first salt of the last journal seen, which SQLite counts up as it begins each journal anew.
  std::optional<std::uint32_t> Salt;
  bool IsWrittenOver = false;

  void See(const std::filesystem::path& path) {
    std::tie(Journal, JournalSize) = JournalAsItLies(path);
    Identity = FileIdentity(path);
    if (Journal) Salt = BigEndian(&(*Journal)[16]);
  }

  // The journal's header, and its size under that header. The checkpoint's thread may cut the journal back and a
  // commit begin it anew under another header between the two reads, and a size taken from one journal with the
  // header of the other would tell a journal that only began anew from one cut back by a copy. So the header is read
  // on both sides of the size; where the two never agree, the size counts as none, which tells nothing.
  static std::pair<std::optional<std::array<unsigned char, JournalHeaderBytes>>, std::uintmax_t> JournalAsItLies(
      const std::filesystem::path& path) {
    std::error_code unseen;
    auto journal = JournalHeader(path);
    for (int read = 0; read < 4; ++read) {
      const std::uintmax_t size = std::filesystem::file_size(WithSuffix(path, "-wal"), unseen);
      auto again = JournalHeader(path);
      if (again == journal) return {journal, unseen ? 0 : size};
      journal = std::move(again);
    }
    return {journal, 0};
  }

  // Whether the file still holds what the game wrote, or a copy has been written over it in place, as `cp` writes
  // one: it then holds an identity that the file never had since, or a journal older than the one seen, or the same
  // one cut back.
  bool IsOwn(const std::filesystem::path& path) {
    std::lock_guard lock(Mutex);
    if (IsWrittenOver) return false;
    const auto [journal, size] = JournalAsItLies(path);
    const auto identity = FileIdentity(path);
    if (identity == Identity && journal == Journal && size >= JournalSize) {
      JournalSize = size;
      return true;
    }
    if (journal && journal == Journal && size < JournalSize) {
      IsWrittenOver = true;
    } else if (journal && Salt && IsCountedOn(*journal) &&
               static_cast<std::int32_t>(BigEndian(&(*journal)[16]) - *Salt) < 0) {
      IsWrittenOver = true;
    } else if (identity != Identity && identity != Drawn) {
      // Another program's checkpoint, such as `hearth-admin`'s, moves in the identity that the journal holds.
      const std::vector<std::uint32_t> found = JournalIdentities(path);
      IsWrittenOver = !identity || (!found.empty() && std::ranges::find(found, *identity) == found.end());
    }
    if (IsWrittenOver) {
      Engine::Log::Warning(
          "{} was written over while the game ran, as by a copy of the folder: nothing more is "
          "written to it, and the next start opens what it holds",
          path.string());
      return false;
    }
    Identity = identity;
    Journal = journal;
    JournalSize = size;
    if (journal) Salt = BigEndian(&(*journal)[16]);
    return true;
  }
};

template <class Action>
auto Database::Checked(Action action) {
  try {
    return action();
  } catch (const SQLite::Exception& failure) {
    std::string message = fmt::format("{}: {}", _path.string(), failure.what());
    // SQLite names a full disk only where a write into the file or its journal fails; where it grows the index beside
    // a journal, the system's error says so.
    const int code = failure.getErrorCode() & 0xff;
    const int systemError = _connection ? sqlite3_system_errno(_connection->getHandle()) : 0;
    if (code == SQLITE_FULL || (code == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT))) {
      throw DiskFull(message);
    }
    throw ServiceError(message);
  }
}

Database::Database(std::filesystem::path path, const Schema& schema)
    : _path(path.empty() ? ":memory:" : std::move(path)) {
  const std::filesystem::path target = _path;
  try {
    if (_path == ":memory:") {
      Open(schema);
      return;
    }
    ReportACutJournal(_path);
    SetAsideForeignJournal(_path);
    // A link in its place, wherever it leads, is no missing save.
    if (!std::filesystem::exists(std::filesystem::symlink_status(_path))) {
      // A path too long for SQLite is refused before anything is made.
      [[maybe_unused]] const SqliteName draft(WithSuffix(_path, ".new"));
      const std::filesystem::path final = std::exchange(_path, WithSuffix(_path, ".new"));
      SetAsideLostJournals(final);
      for (const char* suffix : {"-journal", "-wal", "-shm"}) std::filesystem::remove(WithSuffix(_path, suffix));
      CreateDraft(_path);
      Open(schema);
      _connection.reset();
      // Another game that made it at the same time wins, and this one opens that. Where the system cannot rename
      // without replacing, a link refuses a taken name as well.
      bool isPlaced = FileCalls::Rename(_path, final, RENAME_NOREPLACE) == 0;
      if (!isPlaced) {
        isPlaced = errno == EINVAL && link(_path.c_str(), final.c_str()) == 0;
        std::filesystem::remove(_path);
      }
      // The game plays on a new save whose name a power cut may still take: the next start would begin anew, or
      // refuse a device.db without its save.
      if (isPlaced && FileCalls::SyncFolder(final.parent_path()) != 0) {
        Engine::Log::Warning("{} is made, but a power cut may still take it: {}", final.string(), std::strerror(errno));
      }
      _path = final;
    }
    if (const auto damage = FileDamage(_path)) throw StartRefusal(StartRefusal::Reason::Damaged, _path, *damage);
    if (const auto damage = JournalDamage(_path)) {
      throw StartRefusal(StartRefusal::Reason::Damaged, damage->first, damage->second);
    }
    MakePrivate(_path);
    Open(schema);
    struct stat opened{};
    if (stat(_path.c_str(), &opened) == 0) _opened.emplace(opened.st_dev, opened.st_ino);
    _tie = std::make_shared<Tie>();
    _tie->See(_path);
  } catch (const SQLite::Exception& failure) {
    // What the system said of the call that failed, where the connection got as far as one.
    const int systemError = _connection ? sqlite3_system_errno(_connection->getHandle()) : 0;
    std::string detail = failure.what();
    if ((failure.getErrorCode() & 0xff) == SQLITE_IOERR && systemError != 0) {
      detail = fmt::format("{}: {}", detail, std::strerror(systemError));
    }
    throw StartRefusal(ReasonOf(failure, systemError), target, detail);
  } catch (const std::filesystem::filesystem_error& failure) {
    throw StartRefusal(StartRefusal::Reason::ReadOnly, target, failure.code().message());
  }
}

Database::~Database() {
  _checkpointer.reset();
  // Closing moves the journal into the file, which would write the game's pages into a copy written over it.
  if (_connection && !IsInPlace()) {
    sqlite3_db_config(_connection->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
}

void Database::Open(const Schema& schema) {
  _name = std::make_unique<SqliteName>(_path);
  _connection = std::make_unique<SQLite::Database>(_name->Name().c_str(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                   BusyMilliseconds, _name->Vfs());
  // Closing a file in WAL mode moves its journal into it. One that is refused, with the journal that a kill left
  // beside it, is kept as it was found.
  sqlite3_db_config(_connection->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Prepare(schema);
  sqlite3_db_config(_connection->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void Database::Prepare(const Schema& schema) {
  if (const auto damage = PageDamage(*_connection, _path)) {
    throw StartRefusal(StartRefusal::Reason::Damaged, _path, *damage);
  }
  SQLite::Transaction transaction(*_connection, SQLite::TransactionBehavior::IMMEDIATE);
  const int found = _connection->execAndGet("PRAGMA user_version").getInt();
  if (found > schema.Version()) {
    throw StartRefusal(StartRefusal::Reason::Newer, _path, "the database is from a newer version of the game");
  }
  if (found == 0) {
    if (_connection->execAndGet("SELECT count(*) FROM sqlite_master").getInt() > 0) {
      throw StartRefusal(StartRefusal::Reason::Damaged, _path, "the database is not this game's");
    }
    _connection->exec(schema.Create);
  } else {
    for (int version = found; version < schema.Version(); ++version) _connection->exec(schema.Upgrades[version - 1]);
  }
  // A file that needs nothing is not written, so that one refused later, as by the load, is left as it was found.
  if (found != schema.Version()) _connection->exec(fmt::format("PRAGMA user_version = {}", schema.Version()));
  transaction.commit();
  // A commit outlives a killed process at once, and no frame waits for the disk.
  _connection->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

bool Database::IsInPlace() const {
  if (!_opened || !_tie) return true;
  struct stat now{};
  return stat(_path.c_str(), &now) == 0 &&
         std::pair<std::uint64_t, std::uint64_t>(now.st_dev, now.st_ino) == *_opened && _tie->IsOwn(_path);
}

void Database::ExpectFileInPlace() const {
  if (!IsInPlace()) {
    throw ServiceError(fmt::format(
        "{}: the file was removed, replaced or written over while the game ran, and nothing more is written to it",
        _path.string()));
  }
}

int Database::Execute(const char* sql, Parameters parameters) {
  ExpectFileInPlace();
  return Checked([&] {
    SQLite::Statement statement(*_connection, sql);
    Bind(statement, parameters);
    return statement.exec();
  });
}

std::vector<Database::Row> Database::Select(const char* sql, Parameters parameters) {
  return Checked([&] {
    SQLite::Statement statement(*_connection, sql);
    Bind(statement, parameters);
    std::vector<Row> rows;
    while (statement.executeStep()) {
      Row& row = rows.emplace_back();
      for (int i = 0; i < statement.getColumnCount(); ++i) row.push_back(statement.getColumn(i).getString());
    }
    return rows;
  });
}

std::optional<std::string> Database::SelectOne(const char* sql, Parameters parameters) {
  std::vector<Row> rows = Select(sql, parameters);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front().front());
}

void Database::Transact(const std::function<void()>& changes) {
  ExpectFileInPlace();
  Checked([&] {
    SQLite::Transaction transaction(*_connection, SQLite::TransactionBehavior::IMMEDIATE);
    changes();
    transaction.commit();
  });
}

// With a connection of its own, as SQLite wants of a second thread. The journal is cut back to nothing, so that each
// commit after it claims its space anew, and a full disk refuses the commit rather than only the checkpoint.
class Database::Checkpointer {
 public:
  Checkpointer(std::filesystem::path path, SqliteName name, std::shared_ptr<Tie> tie)
      : _path(std::move(path)), _name(std::move(name)), _tie(std::move(tie)), _worker([this] { Run(); }) {}
  ~Checkpointer() {
    {
      std::lock_guard lock(_mutex);
      _isStopping = true;
    }
    _changed.notify_all();
    _worker.join();
  }

  void Ask() {
    {
      std::lock_guard lock(_mutex);
      ++_asked;
    }
    _changed.notify_all();
  }

  void Wait() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _done == _asked; });
  }

  // How the last one failed, until one goes well.
  std::optional<std::string> Failure() {
    std::lock_guard lock(_mutex);
    return _failure;
  }

  // Whether the last one moved every commit into the file.
  bool IsInFile() {
    std::lock_guard lock(_mutex);
    return !_failure && _isInFile;
  }

 private:
  void Run() {
    std::optional<SQLite::Database> connection;
    std::unique_lock lock(_mutex);
    while (true) {
      _changed.wait(lock, [&] { return _isStopping || _done < _asked; });
      if (_done == _asked) return;
      const std::uint64_t asked = _asked;
      lock.unlock();
      std::optional<std::string> failure;
      bool isInFile = false;
      try {
        ExpectOwnFile();
        if (!connection)
          connection.emplace(_name.Name().c_str(), SQLite::OPEN_READWRITE, BusyMilliseconds, _name.Vfs());
        // A disk too full for the journal to grow still lets the checkpoint move the commits into the file, and the
        // failure is told after it.
        std::optional<std::string> drawFailure;
        try {
          if (_tie) DrawIdentity(*connection);
        } catch (const SQLite::Exception& error) {
          drawFailure = fmt::format("{}: the checkpoint failed: {}", _path.string(), error.what());
        }
        // Another program that reads the file from before the last commits keeps them in the journal past the wait,
        // and the checkpoint says so only in its row: how many pages the journal holds, and how many are in the file.
        connection->setBusyTimeout(CheckpointWaitMilliseconds);
        SQLite::Statement checkpoint(*connection, "PRAGMA wal_checkpoint(TRUNCATE)");
        isInFile = checkpoint.executeStep() && checkpoint.getColumn(1).getInt() == checkpoint.getColumn(2).getInt();
        checkpoint.reset();
        connection->setBusyTimeout(BusyMilliseconds);
        // The first commit into an empty journal writes its header and waits for the disk to hold it. One made here,
        // which changes nothing, spares the next pass that wait, and puts the file's header, with its identity, first
        // in the journal, which ties the journal to the file.
        RewriteHeader(*connection);
        // What the pass left is what the next write must find, and a copy written over it before then is told by it.
        ExpectOwnFile();
        if (drawFailure) throw ServiceError(*drawFailure);
      } catch (const ServiceError& error) {
        failure = error.what();
      } catch (const SQLite::Exception& error) {
        failure = fmt::format("{}: the checkpoint failed: {}", _path.string(), error.what());
        // SQLite opens a file that the disk refuses to write, as a disk turned read-only does, to be read only, and
        // would keep it so once the disk mends. Such a connection is opened anew for the next.
        if (connection && sqlite3_db_readonly(connection->getHandle(), "main") == 1) connection.reset();
      }
      lock.lock();
      _done = asked;
      // One that went well has moved every commit before it into the file, whatever an earlier one left.
      _failure = std::move(failure);
      _isInFile = isInFile;
      _changed.notify_all();
    }
  }

  // A new identity for the file, which the checkpoint after it moves into the file with the rest: a copy of the file
  // made before holds another. It is drawn only while the journal holds the file's header with the identity that the
  // file holds, which a commit that changes nothing puts there first, so that a kill before the checkpoint leaves a
  // journal that is still tied to the file.
  void DrawIdentity(SQLite::Database& connection) {
    const auto isTied = [&] {
      const auto identity = FileIdentity(_path);
      const std::vector<std::uint32_t> found = JournalIdentities(_path);
      return identity && std::ranges::find(found, *identity) != found.end();
    };
    if (!isTied()) RewriteHeader(connection);
    SQLite::Transaction transaction(connection, SQLite::TransactionBehavior::IMMEDIATE);
    const auto identity = FileIdentity(_path);
    if (!identity || !isTied()) return;
    std::uint32_t drawn = 0;
    while (drawn == 0 || drawn == *identity) {
      if (getrandom(&drawn, sizeof(drawn), 0) != static_cast<ssize_t>(sizeof(drawn))) drawn = 0;
    }
    {
      std::lock_guard lock(_tie->Mutex);
      _tie->Drawn = drawn;
    }
    connection.exec(fmt::format("PRAGMA application_id = {}", static_cast<std::int32_t>(drawn)));
    transaction.commit();
  }

  void ExpectOwnFile() {
    if (_tie && !_tie->IsOwn(_path)) {
      throw ServiceError(
          fmt::format("{}: the file was written over while the game ran, and no checkpoint writes the journal into it",
                      _path.string()));
    }
  }

  static void RewriteHeader(SQLite::Database& connection) {
    SQLite::Transaction transaction(connection, SQLite::TransactionBehavior::IMMEDIATE);
    const int version = connection.execAndGet("PRAGMA user_version").getInt();
    connection.exec(fmt::format("PRAGMA user_version = {}", version));
    transaction.commit();
  }

  const std::filesystem::path _path;
  const SqliteName _name;
  const std::shared_ptr<Tie> _tie;
  std::mutex _mutex;
  std::condition_variable _changed;
  std::uint64_t _asked = 0, _done = 0;
  bool _isStopping = false, _isInFile = true;
  std::optional<std::string> _failure;
  // Last, so that it starts once the rest is ready.
  std::thread _worker;
};

void Database::Checkpoint() {
  if (_path == ":memory:") return;
  if (!_checkpointer) _checkpointer = std::make_unique<Checkpointer>(_path, *_name, _tie);
  TellHeldBack();
  const bool hasFailed = _checkpointer->Failure().has_value();
  _checkpointer->Ask();
  if (!hasFailed) return;
  // The commits since the last one that went well may live only in the journal, on a disk that has refused to hold
  // it. This one is waited for, so that a disk that has mended reports nothing.
  _checkpointer->Wait();
  if (const auto failure = _checkpointer->Failure()) throw ServiceError(*failure);
}

// Each pass asks for one, so the count is of passes. A journal that no checkpoint empties grows with every pass, and
// holds their commits alone: lost or cut short, it takes them with it.
void Database::TellHeldBack() {
  if (_checkpointer->IsInFile()) {
    if (_heldBackTold > 0) {
      Engine::Log::Warning("{}: the journal is in the file again, after {} checkpoints that left commits in it",
                           _path.string(), _heldBack);
    }
    _heldBack = _heldBackTold = 0;
    return;
  }
  if (++_heldBack < std::max(HeldBackToTell, 2 * _heldBackTold)) return;
  _heldBackTold = _heldBack;
  std::error_code error;
  const std::uintmax_t journal = std::filesystem::file_size(WithSuffix(_path, "-wal"), error);
  Engine::Log::Warning(
      "{}: the last {} checkpoints left commits in the journal, which holds {} KiB, as where another program reads the "
      "file or the disk refuses it: until one moves them into the file, a journal lost or cut short takes them with it",
      _path.string(), _heldBack, error ? 0 : journal >> 10);
}

bool Database::WaitForCheckpoint() {
  if (!_checkpointer) return true;
  _checkpointer->Wait();
  return _checkpointer->IsInFile();
}

bool Database::IsCheckpointed() { return !_checkpointer || _checkpointer->IsInFile(); }

std::optional<std::string> Database::CheckpointFailure() {
  if (!_checkpointer) return std::nullopt;
  _checkpointer->Wait();
  return _checkpointer->Failure();
}

void Database::Copy(const std::filesystem::path& from, const std::filesystem::path& to) {
  const auto draft = WithSuffix(to, ".part");
  CreateDraft(draft);
  try {
    const SqliteName sourceName(from), targetName(draft);
    SQLite::Database source(sourceName.Name().c_str(), SQLite::OPEN_READWRITE, BusyMilliseconds, sourceName.Vfs());
    SQLite::Database target(targetName.Name().c_str(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 0,
                            targetName.Vfs());
    // A file that stays locked past the wait is copied in part, or not at all, without an exception.
    if (SQLite::Backup(target, source).executeStep() != SQLITE_DONE) {
      throw ServiceError(fmt::format("{}: the file stayed locked, and only part of it was copied", from.string()));
    }
  } catch (const SQLite::Exception& failure) {
    throw ServiceError(fmt::format("{}: {}", from.string(), failure.what()));
  }
  FileCalls::RenameOrThrow(draft, to);
}

std::optional<std::string> Database::FindDamage(const std::filesystem::path& path) {
  try {
    if (const auto damage = FileDamage(path)) return damage;
    const SqliteName name(path);
    SQLite::Database database(name.Uri("?immutable=1").c_str(), SQLite::OPEN_READONLY | SQLite::OPEN_URI, 0,
                              name.Vfs());
    return PageDamage(database, path);
  } catch (const std::filesystem::filesystem_error& failure) {
    return failure.code().message();
  } catch (const SQLite::Exception& failure) {
    return failure.what();
  } catch (const StartRefusal& failure) {
    return failure.Detail;
  }
}

void Database::ReadUntouched(const std::filesystem::path& path, const char* sql,
                             const std::function<bool(const Row&)>& visit) {
  try {
    const SqliteName name(path);
    SQLite::Database database(name.Uri("?immutable=1").c_str(), SQLite::OPEN_READONLY | SQLite::OPEN_URI, 0,
                              name.Vfs());
    SQLite::Statement statement(database, sql);
    Row row;
    while (statement.executeStep()) {
      row.clear();
      for (int i = 0; i < statement.getColumnCount(); ++i) row.push_back(statement.getColumn(i).getString());
      if (!visit(row)) return;
    }
  } catch (const SQLite::Exception& failure) {
    throw ServiceError(fmt::format("{}: {}", path.string(), failure.what()));
  }
}

}  // namespace Hearth::Platform
