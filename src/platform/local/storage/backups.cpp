#include "platform/local/storage/backups.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <ranges>
#include <set>
#include <string_view>

#include "engine/core/log.h"
#include "platform/documents/collection_name.h"
#include "platform/documents/save_check.h"
#include "platform/local/storage/database.h"
#include "platform/local/storage/file_calls.h"
#include "platform/local/storage/sqlite_name.h"
#include "platform/local/storage/stored_json.h"
#include "platform/service_error.h"

namespace Hearth::Platform {
namespace {

namespace fs = std::filesystem;

// Digits alone, from 1 to MaxNumber.
std::optional<long long> ParseNumber(std::string_view text) {
  long long number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())) || error != std::errc() ||
      end != text.data() + text.size() || number < 1 || number > Backups::MaxNumber) {
    return std::nullopt;
  }
  return number;
}

// A copy's folder is "<number>-<Unix milliseconds>": the number orders them even when the clock has been set back.
std::optional<std::pair<long long, Engine::DateTime>> ParseName(const std::string& name) {
  const std::size_t dash = name.find('-', 1);
  if (dash == std::string::npos) return std::nullopt;
  const auto number = ParseNumber(std::string_view(name).substr(0, dash));
  const char* time = name.c_str() + dash + 1;
  char* end = nullptr;
  const long long milliseconds = std::strtoll(time, &end, 10);
  if (!number || end == time || *end != '\0') return std::nullopt;
  return std::pair{*number, Engine::DateTime(Engine::TimeSpan(milliseconds))};
}

// Each copy holds its number in a file of its own, which a copy renamed by hand takes with it.
constexpr const char* NumberFile = "number";

bool IsPlainFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(fs::symlink_status(path, error));
}

// Whether a file of a copy is there, a link in its place too, wherever it leads, as the copy's damage. One that the
// user may not look at, as in a copy that a run as root made, may be there: it is no missing file.
bool IsThere(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(path, error);
  return error ? error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory
               : fs::exists(status);
}

constexpr const char* Files[] = {"online.db", "device.db"};

// Why the user may not read a copy whose files are there, as one that a run as root made; none where it can be read.
// Such a copy is neither missing nor damaged: it is kept as it is, and the player is told why it cannot be put back.
std::optional<std::string> WhyUnreadable(const fs::path& copy) {
  for (const fs::path& path : {copy, copy / Files[0], copy / Files[1]}) {
    if (access(path.c_str(), path == copy ? R_OK | X_OK : R_OK) != 0 && (errno == EACCES || errno == EPERM)) {
      const char* reason = std::strerror(errno);
      return path == copy ? std::string(reason) : fmt::format("{}: {}", path.filename().string(), reason);
    }
  }
  return std::nullopt;
}

std::optional<long long> HeldNumber(const fs::path& folder) {
  // A pipe in its place would keep the read waiting for a writer.
  if (!IsPlainFile(folder / NumberFile)) return std::nullopt;
  std::string text;
  std::getline(std::ifstream(folder / NumberFile), text);
  return ParseNumber(text);
}

// Made anew, as a draft is, and held by the disk once it returns; its folder is synced after it.
void WriteWhole(const fs::path& path, std::string_view text) {
  const int handle = FileCalls::CreateAnew(path);
  int error = handle < 0 ? errno : 0;
  for (std::size_t done = 0; !error && done < text.size();) {
    const ssize_t written = FileCalls::Write(handle, text.data() + done, text.size() - done, path);
    if (written <= 0) {
      error = written < 0 && errno ? errno : EIO;
    } else {
      done += static_cast<std::size_t>(written);
    }
  }
  if (!error && FileCalls::Sync(handle, path) != 0) error = errno;
  if (handle >= 0 && FileCalls::Close(handle, path) != 0 && !error) error = errno;
  if (error) throw fs::filesystem_error("cannot write", path, std::error_code(error, std::generic_category()));
}

// Into a copy not yet in place.
void WriteNumber(const fs::path& path, long long number) { WriteWhole(path, fmt::format("{}\n", number)); }

// The copies put back since the last save pass that went well, a name a line. The game refused the save of each, or has
// not yet loaded it: offered again, a copy that the disk damaged where no check of its pages looks, as in a guest id,
// would be put back over and over, and the sound ones before it never.
constexpr const char* PutBackFile = "put-back";

std::set<std::string> PutBack(const fs::path& backups) {
  std::set<std::string> names;
  if (!IsPlainFile(backups / PutBackFile)) return names;
  std::ifstream stream(backups / PutBackFile);
  for (std::string name; std::getline(stream, name);) names.insert(name);
  return names;
}

using Players = std::set<std::string>;

// The guest ids that the save in a folder holds, read without changing either file; none where neither file can be
// read. They are online.db's, which holds the save, and device.db's only where online.db holds none that can be read:
// a device.db of the player's beside another player's online.db is that player's save, and put back it would sign in
// as them.
std::optional<Players> PlayersIn(const fs::path& folder) {
  bool isRead = false;
  const std::pair<const char*, const char*> sources[] = {
      {"online.db", "SELECT player_id FROM guests"},
      {"device.db", "SELECT value FROM identities WHERE name = 'guest'"},
  };
  for (const auto& [file, query] : sources) {
    if (!IsPlainFile(folder / file)) continue;
    Players players;
    try {
      Database::ReadUntouched(folder / file, query, [&](const Database::Row& row) {
        players.insert(row[0]);
        return true;
      });
      isRead = true;
    } catch (const ServiceError&) {
      // The other file may still tell.
      continue;
    }
    if (!players.empty()) return players;
  }
  return isRead ? std::optional(Players()) : std::nullopt;
}

// A folder that never made a guest matches copies that hold none.
bool IsSamePlayer(const Players& one, const Players& other) {
  if (one.empty() || other.empty()) return one.empty() && other.empty();
  return std::ranges::any_of(one, [&](const std::string& id) { return other.contains(id); });
}

// The copies of the save whose players are `save`, and a line for each of the others, which are left as they are.
std::vector<BackupCopy> OwnCopies(std::vector<BackupCopy> found, const std::optional<Players>& save,
                                  std::vector<std::string>& notes) {
  std::vector<std::optional<Players>> players;
  for (const BackupCopy& copy : found) players.push_back(PlayersIn(copy.Folder));
  // Without a save that can tell, the copies are the player's only where no other player's lies beside them.
  bool isOnePlayer = true;
  for (std::size_t one = 0; one < found.size() && !save; ++one) {
    for (std::size_t other = one + 1; other < found.size(); ++other) {
      if (players[one] && players[other] && !IsSamePlayer(*players[one], *players[other])) isOnePlayer = false;
    }
  }
  std::vector<BackupCopy> own;
  for (std::size_t index = 0; index < found.size(); ++index) {
    const std::string folder = found[index].Folder.string();
    if (const auto reason = WhyUnreadable(found[index].Folder)) {
      notes.push_back(fmt::format("The backup {} cannot be read, and is left as it is: {}", folder, *reason));
    } else if (!players[index]) {
      notes.push_back(
          fmt::format("The backup {} cannot be read to tell whose save it holds, and is left as it is", folder));
    } else if (save ? !IsSamePlayer(*players[index], *save) : !isOnePlayer) {
      notes.push_back(save ? fmt::format("The backup {} holds the save of another player, and is left as it is", folder)
                           : fmt::format("The save cannot tell whose the backup {} is, among copies of more than one "
                                         "player, and it is left as it is",
                                         folder));
    } else {
      own.push_back(std::move(found[index]));
    }
  }
  return own;
}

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

// What the load reads of a save: the documents of online.db, and the device's copies in device.db. The documents in
// one order, so that the same save gives the same digest, read on the game's connection or from a copy's file. The
// device's copies are left out of it: the game writes them as it goes on, beside the pass, and they stand in only for
// a document that the cloud lacks.
constexpr const char* DocumentRows = "SELECT collection, id, body FROM documents ORDER BY collection, id";
constexpr const char* DeviceRows =
    "SELECT 'preference', key, value FROM preferences UNION ALL "
    "SELECT 'file', name, body FROM files";

// FNV-1a, over each text with its length, so that no two sets of rows run together into the same bytes.
class Digest {
 public:
  void Add(const Database::Row& row) {
    for (const std::string& text : row) {
      const std::uint64_t size = text.size();
      Add(std::string_view(reinterpret_cast<const char*>(&size), sizeof size));
      Add(text);
    }
  }
  std::uint64_t Value() const { return _value; }

 private:
  void Add(std::string_view bytes) {
    for (const char byte : bytes) _value = (_value ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
  }

  std::uint64_t _value = 0xcbf29ce484222325;
};

// The save as the load would read it, from the game's own connections, and the digest of what it read. A text that
// cannot be read is a DamagedDocument.
StoredSave ReadSave(Database& online, Database& device, std::uint64_t& digest) {
  StoredSave save;
  Digest rows;
  for (const Database::Row& row : online.Select(DocumentRows)) {
    rows.Add(row);
    try {
      save.Documents[row[0]].emplace(row[1], FromStoredJson(row[2]));
    } catch (const DamagedDocument& failure) {
      throw DamagedDocument(fmt::format("{}/{}: {}", row[0], row[1], failure.what()));
    }
  }
  for (const Database::Row& row : device.Select(DeviceRows)) save.DeviceCopies.emplace(row[1], row[2]);
  digest = rows.Value();
  return save;
}

// The same of a copy's online.db.
std::uint64_t DigestOf(const fs::path& copy) {
  Digest rows;
  const auto add = [&](const Database::Row& row) {
    rows.Add(row);
    return true;
  };
  Database::ReadUntouched(copy / "online.db", DocumentRows, add);
  return rows.Value();
}

// The number of the newest copy. Where the next would pass MaxNumber, as only names given by hand lead to, the copies
// are numbered from 1 again, the oldest first, so that they keep their order at every step.
long long Renumbered(std::vector<BackupCopy>& copies) {
  if (copies.front().Number < Backups::MaxNumber) return copies.front().Number;
  long long number = 0;
  for (BackupCopy& copy : copies | std::views::reverse) {
    const fs::path renamed =
        copy.Folder.parent_path() / fmt::format("{}-{}", ++number, copy.Time.time_since_epoch().count());
    // Written whole beside the old one before it takes its place; the folder is synced with the others after the copy.
    const fs::path draft = copy.Folder / fmt::format("{}.new", NumberFile);
    WriteNumber(draft, number);
    FileCalls::RenameOrThrow(draft, copy.Folder / NumberFile);
    FileCalls::RenameOrThrow(copy.Folder, renamed);
    copy.Folder = renamed;
    copy.Number = number;
  }
  return number;
}

// Those whose name bears a number beyond the count have a line in `notes`.
std::vector<BackupCopy> CopiesIn(const fs::path& directory, std::vector<std::string>& notes) {
  std::vector<BackupCopy> copies;
  std::error_code error;
  if (directory.empty()) return {};
  for (const auto& entry : fs::directory_iterator(directory / "backups", error)) {
    const std::string name = entry.path().filename().string();
    const auto parsed = ParseName(name);
    if (!parsed && !name.empty() && std::isdigit(static_cast<unsigned char>(name.front())) &&
        name.find('-') != std::string::npos) {
      notes.push_back(fmt::format("The backup {} bears a number beyond the count of copies, and is left as it is",
                                  entry.path().string()));
    }
    const auto isThere = [&](const char* file) { return IsThere(entry.path() / file); };
    if (parsed && std::ranges::all_of(Files, isThere)) {
      copies.push_back({entry.path(), HeldNumber(entry.path()).value_or(parsed->first), parsed->second});
    }
  }
  std::ranges::sort(copies, std::greater<>(), [](const BackupCopy& copy) {
    return std::pair(copy.Number, ParseName(copy.Folder.filename().string())->first);
  });
  return copies;
}

// A copy let go of first takes a name that no listing takes for a copy, and only then are its files removed: a kill
// among them would leave a numbered folder with part of a save, which cannot be put back.
constexpr std::string_view GonePrefix = "gone-";

// Only the names that the game gives: a folder that the player named so is no copy that it let go of.
bool IsGone(const std::string& name) {
  return name.starts_with(GonePrefix) && ParseName(name.substr(GonePrefix.size()));
}

// Where it cannot be removed, the line says why.
void RemoveGone(const fs::path& gone, std::vector<std::string>* notes) {
  std::error_code error;
  fs::remove_all(gone, error);
  if (error && notes) {
    notes->push_back(fmt::format("The backup {} that was let go of cannot be removed, and is left: {}", gone.string(),
                                 error.message()));
  }
}

// Where it cannot be renamed, it is kept whole.
void LetGo(const fs::path& copy, std::vector<std::string>* notes = nullptr) {
  const fs::path gone = copy.parent_path() / fmt::format("{}{}", GonePrefix, copy.filename().string());
  std::error_code ignored;
  fs::remove_all(gone, ignored);
  if (FileCalls::Rename(copy, gone) != 0) return;
  // Else a power cut could bring back its name without the files removed after it.
  if (FileCalls::SyncFolder(copy.parent_path()) != 0) return;
  RemoveGone(gone, notes);
}

// The copies let go of that a kill left part of, and numbered folders that lack one of the save's files, as such a
// kill left before copies were renamed first. Neither can be put back, and neither is listed: those of the player's,
// by whichever file they hold, and those that hold neither file are let go of; another player's, or one whose file
// cannot be read, is logged and left as it is, as another game that shares the folder may still let go of it.
void LetGoOfPartCopies(const fs::path& folder, const Players& save, std::vector<std::string>& notes) {
  std::error_code error;
  std::vector<fs::path> partial, gone;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const auto isThere = [&](const char* file) { return IsThere(entry.path() / file); };
    if (IsGone(name)) {
      gone.push_back(entry.path());
    } else if (ParseName(name) && !std::ranges::all_of(Files, isThere)) {
      partial.push_back(entry.path());
    }
  }
  const auto isOwn = [&](const fs::path& copy, std::optional<Players>& players) {
    players = PlayersIn(copy);
    const auto isThere = [&](const char* file) { return IsThere(copy / file); };
    return players ? IsSamePlayer(*players, save) : std::ranges::none_of(Files, isThere);
  };
  const auto whose = [](const std::optional<Players>& players) {
    return players ? "another player's save" : "a save that cannot be read";
  };
  for (const fs::path& copy : gone) {
    std::optional<Players> players;
    if (isOwn(copy, players)) {
      RemoveGone(copy, &notes);
    } else {
      notes.push_back(
          fmt::format("The backup {} was let go of, holds {}, and is left as it is", copy.string(), whose(players)));
    }
  }
  for (const fs::path& copy : partial) {
    std::optional<Players> players;
    if (isOwn(copy, players)) {
      notes.push_back(fmt::format("The backup {} lacks part of the save, and is let go of", copy.string()));
      LetGo(copy, &notes);
    } else {
      notes.push_back(
          fmt::format("The backup {} lacks part of {}, and is left as it is", copy.string(), whose(players)));
    }
  }
}

// The local server's own records in online.db, which are the server's and not the player's: the gift codes that an
// operator added and who has claimed them, the accounts linked to a player, every guest that the folder made, and
// among the documents the operator's: the mails sent to every player and the event schedule, with the ranking boards
// and the player's places on them, which the backend makes. A save put back from a copy keeps those of the file that
// it replaces, as a server keeps its own whichever save a device puts back; they only ever grow, so the copy's are kept
// beside them. The player's own copy of a mail, which says whether it was claimed, is the save's, so a mail claimed
// after the copy was made can be claimed again, once, by the save put back, which lacks its reward.
constexpr const char* ServerTables[] = {"gift_codes", "gift_claims", "provider_links", "guests", "documents"};
constexpr const char* ServerCollections[] = {CollectionName::SYSTEM_MAIL, CollectionName::SERVER_ADMIN,
                                             CollectionName::SERVER_RANKING, CollectionName::PLAYER_RANKING};

// Which rows of a table are the server's.
std::string ServerRows(std::string_view table) {
  if (table != "documents") return "1";
  return fmt::format("collection IN ('{}')", fmt::join(ServerCollections, "', '"));
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    throw fs::filesystem_error("cannot open", path, std::error_code(errno ? errno : EIO, std::generic_category()));
  }
  std::string bytes(std::istreambuf_iterator<char>(stream), {});
  if (stream.bad()) throw fs::filesystem_error("cannot read", path, std::error_code(EIO, std::generic_category()));
  return bytes;
}

// Into the database `schema` of the connection, in memory, so that no file is opened beside the save. As a file that
// keeps no journal, as a copy that is renamed into place must be: the game turns its journal on again as it opens it.
void Deserialize(SQLite::Database& connection, const char* schema, std::string bytes) {
  // The header's read and write versions, 2 for a file with a write-ahead journal.
  if (bytes.size() >= 20) bytes[18] = bytes[19] = 1;
  auto* image = static_cast<unsigned char*>(sqlite3_malloc64(std::max<std::size_t>(bytes.size(), 1)));
  if (!image) throw SQLite::Exception("out of memory", SQLITE_NOMEM);
  std::ranges::copy(bytes, image);
  const int result = sqlite3_deserialize(connection.getHandle(), schema, image, bytes.size(), bytes.size(),
                                         SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
  if (result != SQLITE_OK) throw SQLite::Exception(connection.getHandle(), result);
}

// The file that a copy replaces, with the commits that a kill left in its journal, as beside a file refused at the
// start. SQLite reads a journal only as it moves it into its file, so both are read from a copy of them in a folder of
// their own, and the files themselves are left as they were. The copy holds the server's records, so it stays in the
// data folder, which only its player may read, and one that a kill left is cleared at the next restore or start.
// Where no such copy can be made or read, the file alone.
std::string WithJournal(const fs::path& replaced, std::string bytes) {
  const fs::path journal = replaced.string() + "-wal";
  std::error_code error;
  if (!IsPlainFile(journal) || fs::file_size(journal, error) == 0 || error) return bytes;
  const fs::path apart = replaced.parent_path() / Backups::ReadingFolder;
  fs::remove_all(apart, error);
  // Made anew, so that nothing at its name, as a link, is written through.
  if (error || mkdir(apart.c_str(), S_IRWXU) != 0) {
    Engine::Log::Warning("The journal beside {} cannot be read, and is left out: no folder for it", replaced.string());
    return bytes;
  }
  try {
    const fs::path file = apart / "replaced.db";
    const std::string commits = ReadWhole(journal);
    const std::pair<fs::path, const std::string*> parts[] = {{file, &bytes}, {file.string() + "-wal", &commits}};
    for (const auto& [path, text] : parts) {
      std::ofstream stream(path, std::ios::binary);
      stream << *text;
      stream.close();
      if (!stream) throw fs::filesystem_error("cannot write", path, std::error_code(EIO, std::generic_category()));
    }
    std::string joined;
    {
      const SqliteName name(file);
      SQLite::Database read(name.Name().c_str(), SQLite::OPEN_READWRITE, 0, name.Vfs());
      sqlite3_int64 size = 0;
      unsigned char* image = sqlite3_serialize(read.getHandle(), "main", &size, 0);
      if (!image) throw SQLite::Exception(read.getHandle(), sqlite3_errcode(read.getHandle()));
      joined.assign(reinterpret_cast<const char*>(image), static_cast<std::size_t>(size));
      sqlite3_free(image);
    }
    bytes = std::move(joined);
  } catch (const std::exception& failure) {
    Engine::Log::Warning("The journal beside {} cannot be read, and is left out: {}", replaced.string(),
                         failure.what());
  }
  fs::remove_all(apart, error);
  return bytes;
}

// The copy's online.db, with the server's records of the file that it replaces, which is only read. A table that that
// file cannot give whole, as where its pages are damaged, keeps the copy's rows, and its own stay in the replaced file.
std::string WithServerRecords(const fs::path& copy, const fs::path& replaced) {
  const std::string copied = ReadWhole(copy);
  if (!IsPlainFile(replaced)) return copied;
  try {
    SQLite::Database merged(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_MEMORY);
    Deserialize(merged, "main", copied);
    merged.exec("ATTACH ':memory:' AS live");
    try {
      Deserialize(merged, "live", WithJournal(replaced, ReadWhole(replaced)));
      // As an empty file, or one that is no database: one line for it, not one for each table.
      if (merged.execAndGet("SELECT count(*) FROM live.sqlite_schema").getInt() == 0) {
        throw SQLite::Exception("it holds no tables", SQLITE_EMPTY);
      }
    } catch (const std::exception& failure) {
      Engine::Log::Warning("{} cannot be read, and the backup's server records are put back: {}", replaced.string(),
                           failure.what());
      return copied;
    }
    for (const char* table : ServerTables) {
      try {
        // A file of an older shape may lack a table on either side. The copy's, put back, gains it as the file that it
        // replaces holds it, and the game's upgrade of the copy leaves it as it is.
        SQLite::Statement made(merged, "SELECT sql FROM live.sqlite_schema WHERE type = 'table' AND name = ?1");
        made.bind(1, table);
        if (!made.executeStep()) {
          Engine::Log::Warning("{} holds no {}, and the backup's are put back", replaced.string(), table);
          continue;
        }
        const std::string creation = made.getColumn(0).getString();
        made.reset();
        if (!merged.tableExists(table)) merged.exec(creation);
        std::vector<std::string> columns;
        SQLite::Statement names(merged,
                                "SELECT name FROM pragma_table_info(?1, 'live') "
                                "WHERE name IN (SELECT name FROM pragma_table_info(?1, 'main'))");
        names.bind(1, table);
        while (names.executeStep()) columns.push_back(names.getColumn(0).getString());
        if (columns.empty()) continue;
        const std::string list = fmt::format("{}", fmt::join(columns, ", "));
        SQLite::Transaction transaction(merged);
        merged.exec(fmt::format("INSERT OR REPLACE INTO main.{0}({1}) SELECT {1} FROM live.{0} WHERE {2}", table, list,
                                ServerRows(table)));
        transaction.commit();
      } catch (const SQLite::Exception& failure) {
        Engine::Log::Warning("The {} of {} cannot be read, and the backup's are put back: {}", table, replaced.string(),
                             failure.what());
      }
    }
    merged.exec("DETACH live");
    sqlite3_int64 size = 0;
    unsigned char* image = sqlite3_serialize(merged.getHandle(), "main", &size, 0);
    if (!image) throw SQLite::Exception("out of memory", SQLITE_NOMEM);
    std::string bytes(reinterpret_cast<const char*>(image), static_cast<std::size_t>(size));
    sqlite3_free(image);
    return bytes;
  } catch (const SQLite::Exception& failure) {
    throw ServiceError(fmt::format("{}: {}", copy.string(), failure.what()));
  }
}

// A copy holds no more than the files with their journals.
std::uintmax_t SaveBytes(const fs::path& online, const fs::path& device) {
  std::uintmax_t saveBytes = 0;
  for (const fs::path& file : {online, device}) {
    for (const char* suffix : {"", "-wal"}) {
      std::error_code error;
      const std::uintmax_t bytes = fs::file_size(file.string() + suffix, error);
      if (!error) saveBytes += bytes;
    }
  }
  return saveBytes;
}

// The number of the next copy, after the player's own copies, which it numbers anew. Nor is a copy that the player may
// not read one of them, but the next number passes its own, so that, once it is the player's again, it keeps its place
// among them.
long long NextNumber(const fs::path& directory, std::vector<BackupCopy>& own, std::vector<std::string>& notes) {
  long long number = own.empty() ? 1 : Renumbered(own) + 1;
  for (const BackupCopy& kept : CopiesIn(directory, notes)) {
    if (kept.Number < Backups::MaxNumber && WhyUnreadable(kept.Folder)) number = std::max(number, kept.Number + 1);
  }
  return number;
}

}  // namespace

std::vector<BackupCopy> Backups::Found() const {
  std::vector<std::string> notes;
  return CopiesIn(_directory, notes);
}

std::vector<std::string> Backups::Unreadable() const {
  std::vector<std::string> lines;
  for (const BackupCopy& copy : Found()) {
    if (const auto reason = WhyUnreadable(copy.Folder)) {
      lines.push_back(fmt::format("The backup {} cannot be read: {}", copy.Folder.string(), *reason));
    }
  }
  return lines;
}

std::vector<BackupCopy> Backups::List() const {
  std::optional<Players> save = PlayersIn(_directory);
  // Lost or damaged, or never given a guest: it cannot tell whose a copy is.
  if (save && save->empty()) save.reset();
  std::vector<std::string> notes;
  std::vector<BackupCopy> own = OwnCopies(CopiesIn(_directory, notes), save, notes);
  for (const std::string& note : notes) Engine::Log::Warning("{}", note);
  return own;
}

std::uintmax_t Backups::RoomOnDisk(const std::filesystem::path& folder) {
  std::error_code error;
  const fs::space_info space = fs::space(folder, error);
  // Where the disk cannot say, the copy is tried, and one that fails gives back what it took.
  return error ? std::numeric_limits<std::uintmax_t>::max() : space.available;
}

std::optional<BackupCopy> Backups::Newest() const {
  const std::set<std::string> putBack = PutBack(_directory / "backups");
  for (BackupCopy& copy : List()) {
    if (putBack.contains(copy.Folder.filename().string())) {
      Engine::Log::Warning("The backup {} is passed over: it was put back, and its save has not loaded since",
                           copy.Folder.string());
      continue;
    }
    const auto damage = FindDamage(copy);
    if (!damage) return copy;
    Engine::Log::Warning("The backup {} is passed over: {}", copy.Folder.string(), *damage);
  }
  return std::nullopt;
}

bool Backups::AfterPass(Database& online, Database& device, Engine::DateTime now) {
  if (_directory.empty()) return false;
  // The save itself went well; a full disk may still refuse the copy.
  Tell();
  // The save put back has loaded and saved, and its copy may be offered again.
  if (!std::exchange(_isPutBackCleared, true)) {
    std::error_code ignored;
    fs::remove(_directory / "backups" / PutBackFile, ignored);
  }
  // A copy still under way tells it at a later pass.
  if (std::lock_guard lock(_mutex); std::exchange(_isCopyDueAgain, false)) _lastCopy.reset();
  const auto interval = Failing() ? RetryInterval : Interval;
  if (_lastCopy && now >= *_lastCopy && now - *_lastCopy < interval) return false;
  _lastCopy = now;
  Wait();
  // A save that the load would refuse, copied, would be passed over at the refusal that it brings, and would push a
  // sound copy out of the few kept: a document damaged while the game plays goes into every copy after it.
  std::optional<std::uint64_t> checked;
  if (const SaveCheck& check = SavesCheck()) {
    std::uint64_t digest = 0;
    std::optional<std::string> damage;
    // Whatever the check meets, the pass that it follows has gone well: it fails the copy alone.
    try {
      damage = check(ReadSave(online, device, digest));
    } catch (const std::exception& failure) {
      damage = failure.what();
    }
    if (damage) {
      Engine::Log::Warning(
          "No backup was made: the save is one that the game would refuse to load, and is not "
          "copied: {}",
          *damage);
      return true;
    }
    checked = digest;
  }
  _copying = std::thread(
      [this, online = online.Path(), device = device.Path(), now, checked] { Copy(online, device, now, checked); });
  return true;
}

Backups::~Backups() {
  Wait();
  Tell();
}

void Backups::Wait() {
  if (_copying.joinable()) _copying.join();
}

void Backups::Tell() {
  std::lock_guard lock(_mutex);
  for (const std::string& note : std::exchange(_notes, {})) Engine::Log::Warning("{}", note);
  if (const auto failure = std::exchange(_failure, std::nullopt)) {
    Engine::Log::Warning("No backup was made: {}", *failure);
  }
}

void Backups::Finish(Database& online, Database& device, Engine::DateTime now) {
  if (_directory.empty()) return;
  Wait();
  bool isDueAgain = false;
  {
    std::lock_guard lock(_mutex);
    isDueAgain = _isCopyDueAgain;
  }
  // The pass that changed the save under the copy was the run's last, as where the game quits right after its first.
  if (isDueAgain) {
    AfterPass(online, device, now);
    Wait();
  }
  Tell();
}

std::optional<std::string> Backups::Failing() {
  std::lock_guard lock(_mutex);
  return _failing;
}

void Backups::Copy(std::filesystem::path online, std::filesystem::path device, Engine::DateTime now,
                   std::optional<std::uint64_t> checked) {
  const fs::path folder = _directory / "backups";
  const fs::path draft = folder / "next";
  // One that a kill cut short would hold some of the room.
  std::error_code ignored;
  fs::remove_all(draft, ignored);
  const std::uintmax_t saveBytes = SaveBytes(online, device);
  if (const std::uintmax_t room = _roomLeft(_directory); room < 2 * saveBytes + SpareBytes) {
    std::lock_guard lock(_mutex);
    _failure =
        fmt::format("the disk has {} KiB free, and a copy of {} KiB would leave too little for the saves to come",
                    room >> 10, saveBytes >> 10);
    _failing = _failure;
    return;
  }
  bool isRenamed = false;
  fs::path copy;
  std::vector<BackupCopy> before;
  std::vector<std::string> notes;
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
    if (checked && DigestOf(draft) != *checked) {
      std::lock_guard lock(_mutex);
      _isCopyDueAgain = true;
      throw ServiceError(
          "the save changed between its check and its copy, and is copied again with the next pass or as the game "
          "quits");
    }
    // Whose the save is, as the copy holds it whole: only the player's own copies are numbered and let go of.
    const Players players = PlayersIn(draft).value_or(Players());
    LetGoOfPartCopies(folder, players, notes);
    before = OwnCopies(CopiesIn(_directory, notes), players, notes);
    const long long number = NextNumber(_directory, before, notes);
    copy = folder / fmt::format("{}-{}", number, now.time_since_epoch().count());
    WriteNumber(draft / NumberFile, number);
    FileCalls::SyncFolderOrThrow(draft);
    FileCalls::RenameOrThrow(draft, copy);
    isRenamed = true;
    FileCalls::SyncFolderOrThrow(folder);
  } catch (const std::exception& failure) {
    // What was copied would hold the space that a full disk lacks for the next save. A copy that may not last is
    // none either, and the older ones are kept in its stead.
    if (isRenamed) {
      LetGo(copy);
    } else {
      fs::remove_all(draft, ignored);
    }
    std::lock_guard lock(_mutex);
    _failure = failure.what();
    // One made again with the next pass, as the save changed under it, has not failed.
    if (!_isCopyDueAgain) _failing = _failure;
    std::ranges::move(notes, std::back_inserter(_notes));
    return;
  }
  {
    std::lock_guard lock(_mutex);
    std::ranges::move(notes, std::back_inserter(_notes));
    _failing.reset();
  }
  std::vector<std::string> removals;
  for (const BackupCopy& old : before | std::views::drop(Kept - 1)) LetGo(old.Folder, &removals);
  std::lock_guard lock(_mutex);
  std::ranges::move(removals, std::back_inserter(_notes));
}

void Backups::ClearLeftovers() const {
  std::error_code ignored;
  if (!_directory.empty()) fs::remove_all(_directory / ReadingFolder, ignored);
}

// Both files are copied whole before anything is moved, and online.db takes its place last: a restore cut short
// leaves the folder as it was, or without online.db, which the next start refuses and offers to put back again.
void Backups::Restore(const BackupCopy& copy) const {
  const auto draftOf = [&](const char* file) { return _directory / (std::string(file) + ".new"); };
  const auto failed = [&](const fs::filesystem_error& failure) {
    return ServiceError(
        fmt::format("The backup {} could not be put back: {}", copy.Folder.string(), failure.code().message()));
  };
  ClearLeftovers();
  bool isDraftKept = false;
  try {
    // A restore cut short after it moved online.db aside left its own copy, which holds the server's records, beside
    // the replaced file; the file itself, wherever it is there, as a damaged one, is what the copy replaces.
    std::error_code unseen;
    const fs::path live = _directory / Files[0];
    const bool isLost = !fs::exists(fs::symlink_status(live, unseen));
    isDraftKept = isLost && IsPlainFile(draftOf(Files[0]));
    const std::string merged = WithServerRecords(copy.Folder / Files[0], isLost ? draftOf(Files[0]) : live);
    if (isDraftKept) {
      // That copy is the only one of those records that the next restore would read: the new one is written whole
      // beside it first, and takes its place only then, so that a failure, as on a full disk, leaves it as it was.
      const fs::path apart = _directory / ReadingFolder;
      fs::remove_all(apart, unseen);
      if (mkdir(apart.c_str(), S_IRWXU) != 0) {
        throw fs::filesystem_error("cannot create", apart, std::error_code(errno, std::generic_category()));
      }
      WriteWhole(apart / draftOf(Files[0]).filename(), merged);
      FileCalls::RenameOrThrow(apart / draftOf(Files[0]).filename(), draftOf(Files[0]));
      fs::remove(apart, unseen);
    } else {
      WriteWhole(draftOf(Files[0]), merged);
    }
    FileCalls::CopyFile(copy.Folder / Files[1], draftOf(Files[1]));
    for (const char* file : Files) chmod(draftOf(file).c_str(), S_IRUSR | S_IWUSR);
  } catch (const std::exception& failure) {
    // The online.db.new that stands for the lost file is kept, as it was or as the whole draft that replaced it: it
    // too holds the server's records.
    std::error_code ignored;
    for (const char* file : Files) {
      if (file != Files[0] || !isDraftKept) fs::remove(draftOf(file), ignored);
    }
    ClearLeftovers();
    const auto* system = dynamic_cast<const fs::filesystem_error*>(&failure);
    throw ServiceError(fmt::format("The backup {} could not be put back: {}", copy.Folder.string(),
                                   system ? system->code().message() : failure.what()));
  }
  try {
    // Links too are moved aside, wherever they lead.
    const auto isThere = [](const fs::path& path) { return fs::exists(fs::symlink_status(path)); };
    constexpr const char* Parts[] = {"", "-wal", "-shm", "-journal"};
    const auto replaced = [&](const char* file, int number, const char* part) {
      return _directory / fmt::format("{}.replaced-{}{}", file, number, part);
    };
    // One number, free for both files and all their journals, so that what is kept under it was replaced together,
    // even beside part of a pair that a restore cut short moved aside.
    int free = 1;
    while (std::ranges::any_of(Files, [&](const char* file) {
      return std::ranges::any_of(Parts, [&](const char* part) { return isThere(replaced(file, free, part)); });
    })) {
      ++free;
    }
    for (const char* file : Files) {
      for (const char* part : Parts) {
        const fs::path current = _directory / (std::string(file) + part);
        if (isThere(current)) FileCalls::RenameOrThrow(current, replaced(file, free, part));
      }
    }
    for (const char* file : {Files[1], Files[0]}) FileCalls::RenameOrThrow(draftOf(file), _directory / file);
    // Else a power cut could bring back the damaged files, or none, or the replaced journals beside the copy's files.
    // Put back again, the files in place are kept as *.replaced-N like any others.
    FileCalls::SyncFolderOrThrow(_directory);
  } catch (const fs::filesystem_error& failure) {
    throw failed(failure);
  }
  // Lost, as to a full disk, the copy is offered again if its save is refused.
  std::ofstream(copy.Folder.parent_path() / PutBackFile, std::ios::app) << copy.Folder.filename().string() << '\n';
  Engine::Log::Warning("The save was put back from the backup {}", copy.Folder.string());
}

}  // namespace Hearth::Platform
