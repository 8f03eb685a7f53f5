// What a damaged or lost file in the data folder does to a save.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <set>
#include <thread>

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "platform/local/storage/data_folder.h"
#include "platform/local/storage/file_calls.h"
#include "platform/local/storage/stored_json.h"
#include "platform/sign_in.h"
#include "platform/start_refusal.h"
#include "support/services_fixture.h"

namespace Hearth::Platform {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A file that even its owner cannot remove, or no longer so: immutable where the system lets the test make it so, as
// for root, or in a folder that may not be written. Whether it is so.
bool Unremovable(const fs::path& file, bool isSo) {
  if (const int handle = open(file.c_str(), O_RDONLY | O_CLOEXEC); handle >= 0) {
    int flags = 0;
    if (ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = isSo ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ioctl(handle, FS_IOC_SETFLAGS, &flags);
    }
    close(handle);
  }
  chmod(file.parent_path().c_str(), isSo ? S_IRUSR | S_IXUSR : S_IRWXU);
  if (!isSo) return false;
  // Tried on a rename, which the system refuses as it refuses the file's removal.
  std::error_code error;
  const fs::path moved = file.string() + ".moved";
  fs::rename(file, moved, error);
  if (!error) fs::rename(moved, file);
  return error.operator bool();
}

class Storage : public Testing::ServicesFixture {
 protected:
  Storage() { Reopen(); }

  // With its journal, as a player who deletes a file deletes what lies beside it.
  void Remove(const std::string& file) {
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(PathOf(file + suffix));
  }

  static std::string Guest() { return Await(Singleton::Of<SignInService>().SignInAsGuest()).Id; }
  static void Save(const std::string& id, std::int64_t number) {
    WriteBatch batch;
    batch.Replace({"things", id}, Value::Map{{"n", number}});
    Await(Singleton::Of<DocumentStore>().Commit(batch));
  }
  static std::optional<std::int64_t> Saved(const std::string& id) {
    const auto document = Await(Singleton::Of<DocumentStore>().Get({"things", id}));
    if (!document.Exists) return std::nullopt;
    return document.Data.At("n").AsInteger();
  }

  // Plays on the folder in a process of its own, which is killed once `play` has returned, and opens the folder anew.
  void PlayAndKill(const std::function<void()>& play) {
    Close();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      Reopen();
      play();
      close(ready[1]);
      while (true) pause();
    }
    close(ready[1]);
    char ignored = 0;
    ASSERT_EQ(read(ready[0], &ignored, 1), 0);
    close(ready[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    Reopen();
  }

  // The local server's own records, some in the newest copy and some only made, or changed, after it.
  void ServerRecordsAroundACopy() {
    Database& online = _services->Folder.Online;
    online.Execute("INSERT INTO gift_codes VALUES('OLD', '[]', 5, 0, '')");
    online.Execute("INSERT INTO guests VALUES('old-guest', 1)");
    online.Execute(R"(INSERT INTO documents VALUES('system_mail', 'old-mail', '{"n": 1}'))");
    Save("a", 1);
    _services->Folder.Copies.Wait();
    Save("a", 2);
    online.Execute("UPDATE gift_codes SET uses = 7 WHERE code = 'OLD'");
    online.Execute("UPDATE guests SET made_time = 9 WHERE player_id = 'old-guest'");
    online.Execute("INSERT INTO gift_codes VALUES('NEW', '[]', 1, 0, '')");
    online.Execute("INSERT INTO gift_claims VALUES('NEW', 'new-guest')");
    online.Execute("INSERT INTO provider_links VALUES(1, 'new-account', 'new-guest')");
    online.Execute("INSERT INTO guests VALUES('new-guest', 2)");
    // The operator's mail, sent while the game was closed, and the player's copy of it, which the save holds.
    online.Execute(R"(INSERT INTO documents VALUES('system_mail', 'new-mail', '{"n": 2}'))");
    online.Execute(R"(INSERT INTO documents VALUES('player_mail', 'new-mail', '{"n": 3}'))");
    online.Execute(R"(INSERT INTO documents VALUES('server_ranking', 'new-board', '{"n": 4}'))");
  }

  // A guest's save in the file itself, where a save that is not open is read, with no copy of it yet.
  DataFolder& SavedWithoutCopies() {
    DataFolder& folder = _services->Folder;
    Guest();
    Save("a", 1);
    folder.Online.WaitForCheckpoint();
    folder.Copies.Wait();
    fs::remove_all(PathOf("backups"));
    return folder;
  }
};

TEST_F(Storage, AnEmptySaveIsRefusedUntouchedAndNotTakenForANewOne) {
  Save("a", 1);
  Close();
  Write("online.db", "");
  EXPECT_THAT(Refusal(), HasSubstr(PathOf("online.db").string() + ": the file is empty"));
  EXPECT_EQ(fs::file_size(PathOf("online.db")), 0);

  // A new folder is made whole before it takes the file's name, so a start cut short leaves no empty save.
  const fs::path fresh = Directory() / "fresh";
  fs::create_directories(fresh);
  std::ofstream(fresh / "online.db.new");
  EXPECT_NO_THROW(LocalServices{fresh});
  EXPECT_GT(fs::file_size(fresh / "online.db"), 0);
  EXPECT_FALSE(fs::exists(fresh / "online.db.new"));
}

TEST_F(Storage, ALostOrEmptyDeviceFileKeepsTheGuestAndSoTheSave) {
  const std::string guest = Guest();
  Save("a", 7);
  for (const bool isEmpty : {false, true}) {
    Close();
    Remove("device.db");
    if (isEmpty) Write("device.db", "");
    Reopen();
    EXPECT_EQ(Guest(), guest) << isEmpty;
    EXPECT_EQ(Saved("a"), 7);
  }
  EXPECT_EQ(Contents("device.db.empty-1"), "");
}

// A guest id that none of the folder's guests has, as where the disk changed a byte of it, would start a new game in
// the player's place.
TEST_F(Storage, ADamagedGuestIdComesBackFromTheSave) {
  const std::string guest = Guest();
  for (const std::string& damaged : {guest.substr(1) + "x", std::string()}) {
    _services->Folder.OnDevice.Execute("UPDATE identities SET value = ? WHERE name = 'guest'", {damaged});
    Reopen();
    EXPECT_EQ(Guest(), guest) << damaged;
  }
}

// A kill leaves a file's journal beside it. Were the file then lost, SQLite would take that journal for the new one's
// and read the lost file's pages into it.
TEST_F(Storage, TheJournalOfALostDeviceFileIsKeptApartFromItsNewOne) {
  const std::string guest = Guest();
  Save("a", 7);
  _services->Folder.OnDevice.Execute("REPLACE INTO preferences VALUES('language', 'ja')");
  const std::string journal = Contents("device.db-wal");
  ASSERT_GT(journal.size(), 32u);
  Close();
  Remove("device.db");
  Write("device.db-wal", journal);
  Reopen();
  EXPECT_EQ(Guest(), guest);
  EXPECT_EQ(Saved("a"), 7);
  EXPECT_EQ(_services->Folder.OnDevice.SelectOne("SELECT count(*) FROM preferences"), "0");
  EXPECT_TRUE(Contents("device.db.lost-1-wal") == journal);
}

TEST_F(Storage, AnOfflineWriteThatCannotBeReadIsSetAsideAndTheOthersArrive) {
  Database& device = _services->Folder.OnDevice;
  const std::string bad[] = {"garbage", "{}", R"([["x"]])", R"([[7, "things", "b", {}]])",
                             R"([[1, "things", "b", 3]])"};
  for (const std::string& body : bad) device.Execute("INSERT INTO pending_batches(body) VALUES(?)", {body});
  Value::Array good;
  good.push_back(Value::Array{0, "things", "a", Value::Map{{"n", 5}}});
  device.Execute("INSERT INTO pending_batches(body) VALUES(?)", {ToStoredJson(good)});

  EXPECT_EQ(Saved("a"), 5);
  EXPECT_EQ(device.SelectOne("SELECT count(*) FROM pending_batches"), "0");
  std::vector<std::string> setAside;
  for (const auto& row : device.Select("SELECT body FROM set_aside_batches ORDER BY number"))
    setAside.push_back(row[0]);
  EXPECT_THAT(setAside, ElementsAre(bad[0], bad[1], bad[2], bad[3], bad[4]));
  Save("b", 1);
  EXPECT_EQ(Saved("b"), 1);
}

// A score uploaded offline updates a board that the disk has since damaged: the rest of that pass, and the passes after
// it, still arrive, and the board is kept as it is, with the update set aside beside it.
TEST_F(Storage, AnOfflineUpdateOfADamagedDocumentHoldsBackNothingElse) {
  const std::string damaged = R"({"rankings":{"rival")";
  _services->Folder.Online.Execute("INSERT INTO documents VALUES('boards', 'x', ?)", {damaged});
  _services->Switches.IsOffline = true;
  WriteBatch pass;
  pass.Replace({"things", "a"}, Value::Map{{"n", 5}});
  pass.Update({"boards", "x"}, {{"rankings.me", 40}});
  Await(Singleton::Of<DocumentStore>().Commit(pass));
  Save("b", 1);
  _services->Switches.IsOffline = false;

  EXPECT_EQ(Saved("a"), 5);
  EXPECT_EQ(Saved("b"), 1);
  Database& device = _services->Folder.OnDevice;
  EXPECT_EQ(device.SelectOne("SELECT count(*) FROM pending_batches"), "0");
  EXPECT_EQ(_services->Folder.Online.SelectOne("SELECT body FROM documents WHERE collection = 'boards'"), damaged);
  const auto setAside = device.Select("SELECT body, reason FROM set_aside_batches");
  ASSERT_EQ(setAside.size(), 1u);
  EXPECT_THAT(setAside[0][0], HasSubstr("rankings.me"));
  EXPECT_THAT(setAside[0][0], Not(HasSubstr("things")));
  EXPECT_THAT(setAside[0][1], HasSubstr("boards/x"));
}

// A kill may take the journal with it, or leave it cut short.
TEST_F(Storage, APassOutlivesItsJournalAndACutJournalIsReported) {
  Save("a", 1);
  Save("a", 2);
  _services->Folder.Online.WaitForCheckpoint();
  const fs::path killed = Directory() / "killed";
  fs::create_directories(killed);
  fs::copy_file(PathOf("online.db"), killed / "online.db");
  {
    SQLite::Database alone((killed / "online.db").string(), SQLite::OPEN_READONLY);
    EXPECT_THAT(alone.execAndGet("SELECT body FROM documents WHERE id = 'a'").getString(), HasSubstr("2"));
  }

  // Commits whose checkpoint a kill forestalled.
  _services->Folder.Online.Execute("REPLACE INTO documents VALUES('things', 'b', '{}')");
  _services->Folder.Online.Execute("REPLACE INTO documents VALUES('things', 'c', '{}')");
  const std::string journal = Contents("online.db-wal");
  ASSERT_GT(journal.size(), 32u);
  // SQLite reads a journal up to its first page that fails its checksum, and passes over what follows. The start of a
  // page is never blank.
  std::string zeroed = journal;
  std::fill_n(zeroed.begin() + 32 + 24, 64, '\0');
  const std::pair<std::string, const char*> journals[] = {
      {journal, nullptr}, {journal.substr(0, journal.size() / 2), "was cut short"}, {zeroed, "is damaged at byte 32"}};
  for (const auto& [kept, report] : journals) {
    fs::remove(killed / "online.db");
    fs::copy_file(PathOf("online.db"), killed / "online.db");
    fs::remove(killed / "online.db-shm");
    std::ofstream(killed / "online.db-wal", std::ios::binary) << kept;
    LogCapture log;
    {
      DataFolder folder(killed);
    }
    if (report) {
      EXPECT_THAT(log.Lines, Contains(HasSubstr(std::string("online.db-wal ") + report)));
    } else {
      EXPECT_THAT(log.Lines, Not(Contains(HasSubstr("online.db-wal"))));
    }
  }
}

// A checkpoint waits for the readers of the file while it holds back the game's own commits, so it waits for another
// program's reader only briefly: each save would wait as long, and fail past the wait.
TEST_F(Storage, SavesGoOnWhileAnotherProgramReadsTheSave) {
  Save("a", 1);
  SQLite::Database reader(PathOf("online.db").string(), SQLite::OPEN_READONLY);
  reader.exec("BEGIN");
  reader.execAndGet("SELECT count(*) FROM documents");
  const auto began = std::chrono::steady_clock::now();
  for (std::int64_t number = 2; number < 5; ++number) {
    EXPECT_NO_THROW(Save("a", number));
    // Time for the checkpoint that the save asked for to begin its wait.
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(Saved("a"), 4);
  EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);
}

// Each pass's journal grows on while another program reads the file, and holds the passes alone: the log says so.
TEST_F(Storage, CheckpointsThatKeepLeavingCommitsInTheJournalAreLogged) {
  Save("a", 1);
  Database& online = _services->Folder.Online;
  online.WaitForCheckpoint();
  LogCapture log;
  {
    SQLite::Database reader(PathOf("online.db").string(), SQLite::OPEN_READONLY);
    reader.exec("BEGIN");
    reader.execAndGet("SELECT count(*) FROM documents");
    for (std::int64_t number = 2; number <= 14; ++number) {
      Save("a", number);
      online.WaitForCheckpoint();
    }
  }
  const auto told = [&](int count) {
    return Contains(AllOf(HasSubstr(PathOf("online.db").string()),
                          HasSubstr(fmt::format("the last {} checkpoints left commits in the journal", count))));
  };
  EXPECT_THAT(log.Lines, AllOf(told(6), told(12), Not(told(7))));
  EXPECT_THAT(log.Lines, Not(Contains(HasSubstr("in the file again"))));
  Save("a", 15);
  online.WaitForCheckpoint();
  Save("a", 16);
  EXPECT_THAT(log.Lines, Contains(HasSubstr("the journal is in the file again")));
  EXPECT_THAT(Contents("game.log"), HasSubstr("the last 12 checkpoints left commits in the journal"));
}

// game.log is open before the databases, so what their start finds is in it, for the player who finds progress gone.
TEST_F(Storage, WhatAStartFindsDamagedIsInTheLog) {
  Save("a", 1);
  _services->Folder.Online.WaitForCheckpoint();
  std::string journal;
  {
    // A reader from before the second save keeps its checkpoint, which runs beside, from cutting the journal.
    SQLite::Database reader(PathOf("online.db").string(), SQLite::OPEN_READONLY);
    reader.exec("BEGIN");
    reader.execAndGet("SELECT count(*) FROM documents");
    Save("a", 2);
    _services->Folder.Online.WaitForCheckpoint();
    journal = Contents("online.db-wal");
  }
  ASSERT_GT(journal.size(), 32u);
  Close();
  Write("online.db-wal", journal.substr(0, journal.size() / 2));
  Remove("device.db");
  Write("device.db", "");
  Reopen();
  EXPECT_THAT(Contents("game.log"), AllOf(HasSubstr(PathOf("online.db-wal").string() + " was cut short"),
                                          HasSubstr(PathOf("device.db").string() + " was empty")));
}

// Another program that reads the save from before a write keeps the checkpoint from moving the write into the file:
// an offline write is kept until one does, and is not sent again over what the player did since.
TEST_F(Storage, AnOfflineWriteIsKeptWhileAnotherProgramReadsTheSave) {
  _services->Switches.IsOffline = true;
  Save("a", 5);
  _services->Switches.IsOffline = false;
  Database& device = _services->Folder.OnDevice;
  {
    SQLite::Database reader(PathOf("online.db").string(), SQLite::OPEN_READONLY);
    reader.exec("BEGIN");
    reader.execAndGet("SELECT count(*) FROM documents");
    EXPECT_EQ(Saved("a"), 5);
    EXPECT_EQ(device.SelectOne("SELECT count(*) FROM pending_batches"), "1");
    Save("a", 6);
    EXPECT_EQ(Saved("a"), 6);
  }
  // Once a checkpoint after it has moved it into the file.
  Save("b", 1);
  _services->Folder.Online.WaitForCheckpoint();
  EXPECT_EQ(Saved("a"), 6);
  EXPECT_EQ(device.SelectOne("SELECT count(*) FROM pending_batches"), "0");
}

// While another program reads the save, no checkpoint lets device.db go of an offline write once it is sent. A kill
// then must not send it again at the next start, over what the player did since, whether it fell as soon as the write
// arrived or after a later save; once the reader lets go, the write leaves device.db and its mark online.db.
TEST_F(Storage, AnOfflineWriteSentWhileAnotherProgramReadsTheSaveIsAppliedOnceAfterAKill) {
  SQLite::Database reader(PathOf("online.db").string(), SQLite::OPEN_READONLY);
  reader.exec("BEGIN");
  reader.execAndGet("SELECT count(*) FROM documents");
  PlayAndKill([this] {
    _services->Switches.IsOffline = true;
    Save("a", 111);
    _services->Switches.IsOffline = false;
    Saved("a");
  });
  EXPECT_EQ(Saved("a"), 111);
  PlayAndKill([] { Save("a", 222); });
  EXPECT_EQ(Saved("a"), 222);
  Database& device = _services->Folder.OnDevice;
  EXPECT_EQ(device.SelectOne("SELECT count(*) FROM pending_batches"), "1");

  reader.exec("COMMIT");
  Save("b", 1);
  _services->Folder.Online.WaitForCheckpoint();
  EXPECT_EQ(Saved("a"), 222);
  EXPECT_EQ(device.SelectOne("SELECT count(*) FROM pending_batches"), "0");
  EXPECT_EQ(_services->Folder.Online.SelectOne("SELECT count(*) FROM applied_batches"), "0");
}

// A folder of an older version's kept its offline writes without ids, and its save no marks: each write gets an id of
// its own as the folder is upgraded, and arrives once, in order.
TEST_F(Storage, AnOlderFoldersOfflineWritesGetIdsAndArriveOnce) {
  Close();
  {
    SQLite::Database device(PathOf("device.db").string(), SQLite::OPEN_READWRITE);
    device.exec(
        "DROP TABLE pending_batches; "
        "CREATE TABLE pending_batches(number INTEGER PRIMARY KEY AUTOINCREMENT, body TEXT NOT NULL); "
        "PRAGMA user_version = 2");
    for (const int number : {1, 2}) {
      SQLite::Statement insert(device, "INSERT INTO pending_batches(body) VALUES(?)");
      insert.bind(1, fmt::format(R"([[0, "things", "a", {{"n": {}}}]])", number));
      insert.exec();
    }
    SQLite::Database(PathOf("online.db").string(), SQLite::OPEN_READWRITE)
        .exec("DROP TABLE applied_batches; PRAGMA user_version = 2");
  }
  Reopen();
  EXPECT_EQ(
      _services->Folder.OnDevice.SelectOne("SELECT count(DISTINCT id) FROM pending_batches WHERE length(id) = 32"),
      "2");
  EXPECT_EQ(Saved("a"), 2);
  Save("a", 3);
  Reopen();
  EXPECT_EQ(Saved("a"), 3);
  EXPECT_EQ(_services->Folder.OnDevice.SelectOne("SELECT count(*) FROM pending_batches"), "0");
}

// Closing a file in WAL mode would move the journal into it: a refused one keeps both as the kill left them.
TEST_F(Storage, ARefusedSaveAndTheJournalBesideItAreKeptAsFound) {
  Save("a", 1);
  Database& online = _services->Folder.Online;
  online.WaitForCheckpoint();
  online.Execute("REPLACE INTO documents VALUES('things', 'b', '{}')");
  const fs::path killed = Directory() / "killed";
  const auto kill = [&] {
    fs::remove_all(killed);
    fs::create_directories(killed);
    for (const char* file : {"online.db", "online.db-wal"}) fs::copy_file(PathOf(file), killed / file);
  };
  const auto expectKept = [&](const char* name) {
    const std::string file = Contents("killed/online.db"), journal = Contents("killed/online.db-wal");
    ASSERT_GT(journal.size(), 32u) << name;
    EXPECT_THROW(DataFolder{killed}, StartRefusal) << name;
    EXPECT_TRUE(Contents("killed/online.db") == file) << name;
    EXPECT_TRUE(Contents("killed/online.db-wal") == journal) << name;
  };

  kill();
  const std::uintmax_t page = std::stoull(online.SelectOne("PRAGMA page_size").value());
  const std::uintmax_t unchanged =
      std::stoull(online.SelectOne("SELECT rootpage FROM sqlite_master WHERE name = 'gift_codes'").value());
  const std::string zeros(page, '\0');
  std::fstream(killed / "online.db", std::ios::binary | std::ios::in | std::ios::out)
      .seekp(static_cast<std::streamoff>((unchanged - 1) * page))
      .write(zeros.data(), std::ssize(zeros));
  expectKept("a page of zeros");

  online.Execute("PRAGMA user_version = 99");
  kill();
  expectKept("a newer version's");
}

// What a running game wrote into a file that has left the folder would be lost with the run: it is refused, so that
// the player is told that progress cannot be saved, and a file put in its place is not written over.
TEST_F(Storage, ASaveWhoseFileLeftTheFolderUnderTheGameFails) {
  for (const bool isReplaced : {false, true}) {
    Reopen();
    Save("a", 1);
    _services->Folder.Online.WaitForCheckpoint();
    const std::string kept = Contents("online.db");
    Remove("online.db");
    if (isReplaced) Write("online.db", kept);
    EXPECT_THROW(Save("a", 2), ServiceError) << isReplaced;
    if (isReplaced) EXPECT_TRUE(Contents("online.db") == kept);
    Close();
    Write("online.db", kept);
  }
}

TEST_F(Storage, TheFolderAndItsFilesAreTheOwnersAlone) {
  const fs::path folder = Directory() / "data";
  {
    LocalServices services(folder);
  }
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
  for (const char* file : {"online.db", "device.db", "game.log", "analytics.jsonl", "settings.json"}) {
    EXPECT_EQ(fs::status(folder / file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
        << file;
  }
}

TEST_F(Storage, ADamagedOrLostSaveIsPutBackFromTheNewestBackupAndKept) {
  Save("a", 1);
  _services->Folder.Copies.Wait();
  Save("a", 2);
  ASSERT_EQ(_services->Folder.Copies.List().size(), 1u);
  Close();
  const Backups backups(Directory());
  for (const bool isLost : {false, true}) {
    if (isLost) {
      Remove("online.db");
      EXPECT_THAT(Refusal(), HasSubstr("the save is missing"));
    } else {
      Write("online.db", "damaged");
      EXPECT_THAT(Refusal(), HasSubstr("online.db"));
    }
    backups.Restore(backups.Newest().value());
    Reopen();
    EXPECT_EQ(Saved("a"), 1) << isLost;
    // The save put back has loaded and saved, so the next refusal may offer its copy again.
    Save("b", 1);
    Close();
  }
  EXPECT_EQ(Contents("online.db.replaced-1"), "damaged");
  EXPECT_TRUE(fs::exists(PathOf("device.db.replaced-2")));
}

// Without a backup, device.db is what shows that there was a save; a new game would take its player's place.
TEST_F(Storage, ALostSaveWithoutBackupsIsRefusedWhileItsDeviceFileIsKept) {
  Save("a", 1);
  Close();
  fs::remove_all(PathOf("backups"));
  Remove("online.db");
  EXPECT_THAT(Refusal(), HasSubstr("device.db: the save that it belongs to, online.db, is missing"));
  EXPECT_FALSE(fs::exists(PathOf("online.db")));
  Remove("device.db");
  Reopen();
  EXPECT_EQ(Saved("a"), std::nullopt);
}

TEST_F(Storage, BackupsKeepTheNewestFewInTheOrderMadeWhateverTheClockSays) {
  Backups backups(Directory());
  DataFolder& folder = _services->Folder;
  const DateTime times[] = {StartTime, StartTime + 1min, StartTime + 11min, StartTime - 2h, StartTime + 30min};
  std::vector<bool> made;
  for (const DateTime time : times) made.push_back(backups.AfterPass(folder.Online, folder.OnDevice, time));
  backups.Wait();
  EXPECT_THAT(made, ElementsAre(true, false, true, true, true));
  std::vector<std::string> kept;
  for (const BackupCopy& copy : backups.List()) kept.push_back(copy.Folder.filename().string().substr(0, 2));
  EXPECT_THAT(kept, ElementsAre("4-", "3-", "2-"));
  EXPECT_EQ(backups.Newest()->Time, StartTime + 30min);
}

// Only the player's own copies are offered and counted. A copy of another folder, or one of the player's taken from an
// older folder and numbered as the newest, was offered in place of the newest, and let the player's own be deleted.
TEST_F(Storage, BackupsAreThePlayersOwnAndWhatIsNotIsLeftAlone) {
  namespace fs = std::filesystem;
  DataFolder& folder = SavedWithoutCopies();
  const auto makeCopies = [](Backups& backups, DataFolder& from, int count, DateTime time) {
    for (int copy = 0; copy < count; ++copy) {
      backups.AfterPass(from.Online, from.OnDevice, time + copy * Backups::Interval);
      backups.Wait();
    }
  };
  // Another player's folder, with its own guest and copies made an hour earlier.
  const fs::path otherDirectory = Directory() / "other";
  std::vector<fs::path> otherCopies;
  {
    DataFolder other(otherDirectory);
    other.Online.Execute("INSERT INTO guests VALUES('another-player', 1)");
    other.OnDevice.Execute("REPLACE INTO identities VALUES('guest', 'another-player')");
    makeCopies(other.Copies, other, 1, StartTime - 1h);
    for (const BackupCopy& copy : other.Copies.List()) otherCopies.push_back(copy.Folder);
  }
  ASSERT_EQ(otherCopies.size(), 1u);
  Backups backups(Directory());
  std::vector<BackupCopy> made;

  const std::pair<const char*, std::function<fs::path()>> strangers[] = {
      {"another player's copy, numbered as the newest",
       [&] {
         const fs::path placed =
             Directory() / "backups" / fmt::format("9-{}", (StartTime - 1h).time_since_epoch().count());
         fs::copy(otherCopies[0], placed);
         return placed;
       }},
      {"another player's copy, numbered at the end of the numbers",
       [&] {
         const fs::path placed = Directory() / "backups" / "9223372036854775807-1";
         fs::copy(otherCopies[0], placed);
         return placed;
       }},
      {"another player's save beside the player's own device.db, numbered as the newest",
       [&] {
         const fs::path placed = Directory() / "backups" / fmt::format("9-{}", made[0].Time.time_since_epoch().count());
         fs::copy(made[0].Folder, placed);
         fs::copy_file(otherCopies[0] / "online.db", placed / "online.db", fs::copy_options::overwrite_existing);
         std::ofstream(placed / "number", std::ios::trunc) << "9\n";
         return placed;
       }},
      {"the player's own oldest copy, taken from an older folder and numbered as the newest",
       [&] {
         const fs::path placed = Directory() / "backups" / fmt::format("8-{}", made[1].Time.time_since_epoch().count());
         fs::copy(made[1].Folder, placed);
         return placed;
       }},
  };
  for (const auto& [name, place] : strangers) {
    SCOPED_TRACE(name);
    for (const BackupCopy& copy : backups.List()) fs::remove_all(copy.Folder);
    makeCopies(backups, folder, 2, StartTime + 2h);
    made = backups.List();
    ASSERT_EQ(made.size(), 2u);
    const fs::path placed = place();
    LogCapture log;
    EXPECT_EQ(backups.Newest().value().Folder, made[0].Folder);
    // Made anew, the newest of the player's own are kept, numbered after them.
    makeCopies(backups, folder, 2, StartTime + 3h);
    const std::vector<BackupCopy> kept = backups.List();
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(Backups::Kept));
    EXPECT_EQ(kept[2].Folder, made[0].Folder);
    EXPECT_EQ(kept[0].Number, made[0].Number + 2);
    EXPECT_TRUE(fs::exists(placed) || std::string(name).starts_with("the player's"));
    if (!std::string(name).starts_with("the player's")) {
      EXPECT_THAT(log.Lines, Contains(AllOf(HasSubstr(placed.string()), HasSubstr("and is left as it is"))));
      fs::remove_all(placed);
    }
  }
}

// A copy of the player's numbered by hand at the end of the count: the copies are numbered from 1 again, in their
// order.
TEST_F(Storage, BackupsAtTheEndOfTheCountAreNumberedAgainInTheirOrder) {
  namespace fs = std::filesystem;
  DataFolder& folder = _services->Folder;
  Backups backups(Directory());
  backups.AfterPass(folder.Online, folder.OnDevice, StartTime);
  backups.Wait();
  const BackupCopy first = backups.List().at(0);
  const fs::path last = Directory() / "backups" / fmt::format("{}-1", Backups::MaxNumber);
  fs::copy(first.Folder, last);
  std::ofstream(last / "number", std::ios::trunc) << Backups::MaxNumber << "\n";
  ASSERT_EQ(backups.List().at(0).Folder, last);
  backups.AfterPass(folder.Online, folder.OnDevice, StartTime + 1h);
  backups.Wait();
  std::vector<std::string> names;
  for (const BackupCopy& copy : backups.List()) names.push_back(copy.Folder.filename().string());
  EXPECT_THAT(names, ElementsAre(fmt::format("3-{}", (StartTime + 1h).time_since_epoch().count()), "2-1",
                                 first.Folder.filename().string()));
  EXPECT_EQ(Contents("backups/2-1/number"), "2\n");
}

// A copy let go of takes a name that is no copy's before its files are removed, so a kill among them leaves no numbered
// folder with part of a save. Such folders, of the player's or holding neither file, and copies that a kill left half
// let go of, are neither offered nor counted, and the next copy lets them go; another player's are left as they are.
TEST_F(Storage, ACopyLetGoOfHalfWayIsNoCopyAndGoesWithTheNextPass) {
  namespace fs = std::filesystem;
  DataFolder& folder = SavedWithoutCopies();
  fs::path otherCopy;
  {
    DataFolder other(Directory() / "other");
    other.OnDevice.Execute("REPLACE INTO identities VALUES('guest', 'another-player')");
    other.Copies.AfterPass(other.Online, other.OnDevice, StartTime);
    other.Copies.Wait();
    otherCopy = other.Copies.Found().at(0).Folder;
  }
  Backups backups(Directory());
  for (int pass = 0; pass < Backups::Kept; ++pass) {
    backups.AfterPass(folder.Online, folder.OnDevice, StartTime + pass * Backups::Interval);
    backups.Wait();
  }
  const std::vector<BackupCopy> made = backups.List();
  ASSERT_EQ(made.size(), static_cast<std::size_t>(Backups::Kept));
  const fs::path backupsFolder = PathOf("backups");
  const auto place = [&](const std::string& name, const fs::path& from, std::vector<const char*> files) {
    fs::create_directory(backupsFolder / name);
    for (const char* file : files) fs::copy_file(from / file, backupsFolder / name / file);
    return backupsFolder / name;
  };
  // The newest numbers, so that counted or offered they would come first.
  place("gone-1-5", made[2].Folder, {"device.db"});
  place("9-5", made[2].Folder, {"device.db"});
  place("10-5", made[2].Folder, {"online.db", "number"});
  place("11-5", made[2].Folder, {"number"});
  const fs::path others = place("12-5", otherCopy, {"device.db"});
  // Not the game's to let go of: a folder that the player named so, and one of another player's game.
  const fs::path named = place("gone-fishing", made[2].Folder, {"online.db", "device.db", "number"});
  const fs::path othersGone = place("gone-13-5", otherCopy, {"online.db", "device.db"});
  // The player's own, which the disk will not let go of.
  const fs::path stuck = place("gone-14-5", made[2].Folder, {"device.db"});
  const bool isStuck = Unremovable(stuck / "device.db", true);
  EXPECT_EQ(backups.List().size(), made.size());
  EXPECT_EQ(backups.Newest().value().Folder, made[0].Folder);

  // A kill between the rename and the removal of the files, as a failing sync stops the let-go there.
  bool isGoing = false;
  FileCalls::SetFault([&](FileCalls::Call call, const fs::path& path) {
    if (call == FileCalls::Call::Rename) isGoing = path.filename() == "gone-" + made[2].Folder.filename().string();
    return call == FileCalls::Call::SyncFolder && std::exchange(isGoing, false) ? EIO : 0;
  });
  LogCapture log;
  backups.AfterPass(folder.Online, folder.OnDevice, StartTime + 1h);
  backups.Wait();
  FileCalls::SetFault({});
  const auto names = [&] {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(backupsFolder)) found.push_back(entry.path().filename().string());
    std::ranges::sort(found);
    return found;
  };
  const std::string newest = fmt::format("{}-{}", made[0].Number + 1, (StartTime + 1h).time_since_epoch().count());
  const std::string kept[] = {made[0].Folder.filename().string(), made[1].Folder.filename().string()};
  std::vector<std::string> expected = {
      "12-5",         kept[0],     kept[1],     newest,
      "gone-fishing", "gone-13-5", "gone-14-5", "gone-" + made[2].Folder.filename().string()};
  if (!isStuck) std::erase(expected, "gone-14-5");
  std::ranges::sort(expected);
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(backups.List().size(), static_cast<std::size_t>(Backups::Kept));
  EXPECT_TRUE(fs::exists(others / "device.db"));

  backups.AfterPass(folder.Online, folder.OnDevice, StartTime + 2h);
  backups.Wait();
  EXPECT_THAT(names(), Not(Contains("gone-" + made[2].Folder.filename().string())));
  EXPECT_EQ(names().size(), static_cast<std::size_t>(Backups::Kept) + 3 + isStuck);
  EXPECT_TRUE(fs::exists(named / "online.db") && fs::exists(othersGone / "online.db"));
  EXPECT_EQ(backups.List().size(), static_cast<std::size_t>(Backups::Kept));
  // Told at the pass after it, as the copy's other notes are.
  for (const fs::path& left : {others, othersGone}) {
    EXPECT_THAT(log.Lines, Contains(AllOf(HasSubstr(left.string()), HasSubstr("left as it is"))));
  }
  if (isStuck) {
    EXPECT_THAT(log.Lines, Contains(AllOf(HasSubstr(stuck.string()), HasSubstr("cannot be removed"))));
    Unremovable(stuck / "device.db", false);
  }
}

// Where the save itself cannot say whose it is, the copies are offered only where they are all one player's.
TEST_F(Storage, ALostSaveIsPutBackOnlyFromCopiesOfOnePlayer) {
  namespace fs = std::filesystem;
  DataFolder& folder = _services->Folder;
  Guest();
  Save("a", 1);
  folder.Copies.Wait();
  const BackupCopy own = folder.Copies.List().at(0);
  Close();
  Remove("online.db");
  Remove("device.db");
  EXPECT_THAT(Refusal(), HasSubstr("the save is missing, though backups of it are kept"));
  const Backups backups(Directory());
  EXPECT_EQ(backups.Newest().value().Folder, own.Folder);

  const fs::path stranger = Directory() / "backups" / "5-1";
  fs::copy(own.Folder, stranger);
  SQLite::Database(stranger / "online.db", SQLite::OPEN_READWRITE).exec("UPDATE guests SET player_id = 'x'");
  SQLite::Database(stranger / "device.db", SQLite::OPEN_READWRITE).exec("DELETE FROM identities");
  LogCapture log;
  EXPECT_FALSE(backups.Newest().has_value());
  EXPECT_THAT(log.Lines, Contains(HasSubstr("cannot tell whose")));
  EXPECT_THAT(Refusal(), HasSubstr("the save is missing, though backups of it are kept"));
}

// A copy put back whose save the game then refuses, as one that the disk damaged where no check of its pages looks, was
// offered again at each refusal, and the sound ones before it never. It is passed over until a save pass goes well.
TEST_F(Storage, ABackupPutBackIsNotOfferedAgainUntilASavePassGoesWell) {
  DataFolder& folder = _services->Folder;
  Backups backups(Directory());
  for (const DateTime time : {StartTime, StartTime + 1h}) {
    backups.AfterPass(folder.Online, folder.OnDevice, time);
    backups.Wait();
  }
  const std::vector<BackupCopy> copies = backups.List();
  ASSERT_EQ(copies.size(), 2u);
  Close();
  LogCapture log;
  for (const BackupCopy& copy : copies) {
    ASSERT_EQ(backups.Newest().value().Folder, copy.Folder);
    backups.Restore(copy);
  }
  EXPECT_FALSE(backups.Newest().has_value());
  EXPECT_THAT(log.Lines, Contains(AllOf(HasSubstr(copies[0].Folder.string()), HasSubstr("passed over"))));
  Reopen();
  Backups after(Directory());
  after.AfterPass(_services->Folder.Online, _services->Folder.OnDevice, StartTime + 2h);
  after.Wait();
  const std::vector<BackupCopy> kept = after.List();
  ASSERT_EQ(kept.size(), 3u);
  fs::remove_all(kept[0].Folder);
  EXPECT_EQ(after.Newest().value().Folder, copies[0].Folder);
}

// A copy that fails, as on a full disk, gives back the space that it took.
TEST_F(Storage, ABackupThatFailsLeavesNothingBehindAndIsLogged) {
  Backups backups(Directory());
  const fs::path lost = Directory() / "lost.db";
  Database device(lost, Schema{"CREATE TABLE t(x)", {}});
  fs::remove(lost);
  EXPECT_TRUE(backups.AfterPass(_services->Folder.Online, device, StartTime));
  backups.Wait();
  EXPECT_TRUE(backups.List().empty());
  EXPECT_TRUE(fs::is_empty(Directory() / "backups"));
  LogCapture log;
  backups.AfterPass(_services->Folder.Online, _services->Folder.OnDevice, StartTime + 1min);
  EXPECT_THAT(log.Lines, Contains(HasSubstr("No backup was made")));
}

// A disk may damage a page that no pass writes, and the game plays on. Copied, the file would be passed over at the
// refusal of the next start, and its copies would have let go of the sound ones made before the damage.
TEST_F(Storage, ASaveDamagedUnderTheGameIsNotCopiedOverTheSoundBackups) {
  DataFolder& folder = _services->Folder;
  Save("a", 1);
  folder.Copies.Wait();
  folder.Online.WaitForCheckpoint();
  const std::uintmax_t page = std::stoull(folder.Online.SelectOne("PRAGMA page_size").value());
  const std::uintmax_t unwritten =
      std::stoull(folder.Online.SelectOne("SELECT rootpage FROM sqlite_master WHERE name = 'gift_codes'").value());
  const std::string zeros(page, '\0');
  std::fstream(PathOf("online.db"), std::ios::binary | std::ios::in | std::ios::out)
      .seekp(static_cast<std::streamoff>((unwritten - 1) * page))
      .write(zeros.data(), std::ssize(zeros));
  LogCapture log;
  for (int pass = 1; pass <= Backups::Kept + 1; ++pass) {
    Save("a", pass + 1);
    folder.Copies.AfterPass(folder.Online, folder.OnDevice, StartTime + pass * Backups::Interval);
    folder.Copies.Wait();
  }
  EXPECT_THAT(log.Lines, Contains(HasSubstr("No backup was made")));
  Close();
  EXPECT_THAT(Refusal(), HasSubstr("the database is damaged"));
  const Backups backups(Directory());
  ASSERT_TRUE(backups.Newest().has_value());
  backups.Restore(*backups.Newest());
  Reopen();
  EXPECT_EQ(Saved("a"), 1);
}

// A nearly full disk keeps its room for the saves, which a copy would take.
TEST_F(Storage, ABackupIsSkippedWhereTheDiskLacksRoomBesideIt) {
  DataFolder& folder = _services->Folder;
  std::uintmax_t room = 0;
  for (const char* file : {"online.db", "online.db-wal", "device.db", "device.db-wal"}) {
    if (fs::exists(PathOf(file))) room += fs::file_size(PathOf(file));
  }
  // Enough for the copy itself, and nothing beside it.
  Backups backups(Directory(), [&](const fs::path&) { return room; });
  EXPECT_TRUE(backups.AfterPass(folder.Online, folder.OnDevice, StartTime));
  backups.Wait();
  EXPECT_TRUE(backups.List().empty());
  room = std::uintmax_t(1) << 30;
  LogCapture log;
  EXPECT_TRUE(backups.AfterPass(folder.Online, folder.OnDevice, StartTime + Backups::Interval));
  backups.Wait();
  EXPECT_THAT(log.Lines, Contains(HasSubstr("No backup was made: the disk has")));
  EXPECT_EQ(backups.List().size(), 1u);
}

// Cut short, a restore leaves the save as it was, not a copy's online.db beside a device.db made anew.
TEST_F(Storage, ARestoreThatFailsChangesNothing) {
  Save("a", 1);
  _services->Folder.Copies.Wait();
  Save("a", 2);
  Close();
  const Backups backups(Directory());
  const BackupCopy copy = backups.Newest().value();
  fs::remove(copy.Folder / "device.db");
  const std::string online = Contents("online.db"), device = Contents("device.db");
  EXPECT_THROW(backups.Restore(copy), ServiceError);
  EXPECT_TRUE(Contents("online.db") == online);
  EXPECT_TRUE(Contents("device.db") == device);
  EXPECT_FALSE(fs::exists(PathOf("online.db.replaced-1")));
  Reopen();
  EXPECT_EQ(Saved("a"), 2);
}

// The local server's own records are the server's, not the player's: a save put back from a copy made before an
// operator added a gift code, a player claimed it, an account was linked or a guest made keeps them, whatever became
// of the file that it replaces. A restore that fails loses none of them either.
TEST_F(Storage, ARestoreKeepsTheServersOwnRecordsOfTheFileThatItReplaces) {
  const auto records = [&] {
    std::vector<std::string> found;
    for (const char* query : {"SELECT code || uses FROM gift_codes", "SELECT code || player_id FROM gift_claims",
                              "SELECT account FROM provider_links", "SELECT player_id FROM guests",
                              "SELECT collection || '/' || id FROM documents WHERE collection NOT IN ('things')"}) {
      for (const auto& row : _services->Folder.Online.Select(query)) found.push_back(row[0]);
    }
    std::ranges::sort(found);
    return found;
  };
  ServerRecordsAroundACopy();
  const std::vector<std::string> live = records();
  ASSERT_THAT(live, AllOf(Contains("OLD7"), Contains("NEW1"), Contains("NEWnew-guest"), Contains("new-account"),
                          Contains("old-guest"), Contains("new-guest"), Contains("system_mail/new-mail"),
                          Contains("player_mail/new-mail"), Contains("server_ranking/new-board")));
  // What the save puts back of its own: the player has not yet seen, nor claimed, the mail sent after the copy.
  std::vector<std::string> restored = live;
  std::erase(restored, "player_mail/new-mail");
  Close();
  const Backups backups(Directory());
  const BackupCopy copy = backups.Newest().value();

  // Cut short, as on a full disk, the restore leaves the file with them as it was.
  fs::create_directories(PathOf("online.db.new/taken"));
  EXPECT_THROW(backups.Restore(copy), ServiceError);
  fs::remove_all(PathOf("online.db.new"));
  Reopen();
  EXPECT_EQ(Saved("a"), 2);
  EXPECT_EQ(records(), live);

  // The player's save is damaged, and the server's records are not.
  _services->Folder.Online.Execute("UPDATE documents SET body = 'damaged' WHERE collection = 'things'");
  Close();
  backups.Restore(copy);
  Reopen();
  EXPECT_EQ(Saved("a"), 1);
  EXPECT_EQ(records(), restored);
  Close();

  // Killed after it moved the file aside, a restore leaves its own copy, with the records, and no online.db.
  fs::rename(PathOf("online.db"), PathOf("online.db.new"));
  backups.Restore(copy);
  Reopen();
  EXPECT_EQ(records(), restored);
  Close();

  // Where the file holds none that can be read, the copy's are put back, and the file is kept as it was.
  Write("online.db", "damaged");
  backups.Restore(copy);
  Reopen();
  EXPECT_EQ(Saved("a"), 1);
  EXPECT_THAT(records(), AllOf(Contains("OLD5"), Not(Contains("NEW1"))));
  // The restore before replaced device.db alone, as device.db.replaced-2: the pair takes the next number free for both.
  EXPECT_EQ(Contents("online.db.replaced-3"), "damaged");
  EXPECT_TRUE(fs::exists(PathOf("device.db.replaced-3")));
}

// The server's records of the file replaced, table by table, whatever became of them: a table that the file lacks, as
// one of an older shape, or whose pages are damaged, is the copy's and named in the log; one that the copy lacks is
// the file's all the same. Where both hold a row, as a gift code of other uses or a guest, the file's is kept.
TEST_F(Storage, ARestoreKeepsTheServersRecordsOfEachTableThatTheReplacedFileGivesWhole) {
  using Records = std::map<std::string, std::vector<std::string>>;
  const std::pair<const char*, const char*> tables[] = {{"gift_codes", "code || uses"},
                                                        {"gift_claims", "code || player_id"},
                                                        {"provider_links", "account || player_id"},
                                                        {"guests", "player_id || made_time"}};
  const auto recordsOf = [&](const fs::path& file) {
    Records found;
    SQLite::Database save(file.string(), SQLite::OPEN_READONLY);
    for (const auto& [table, row] : tables) {
      if (!save.tableExists(table)) continue;
      SQLite::Statement query(save, fmt::format("SELECT {} FROM {} ORDER BY 1", row, table));
      while (query.executeStep()) found[table].push_back(query.getColumn(0).getString());
    }
    return found;
  };
  const auto change = [&](const fs::path& file, const std::string& sql) {
    SQLite::Database(file.string(), SQLite::OPEN_READWRITE).exec(sql);
  };
  ServerRecordsAroundACopy();
  Close();
  const BackupCopy copy = Backups(Directory()).Newest().value();
  const Records live = recordsOf(PathOf("online.db")), copied = recordsOf(copy.Folder / "online.db");
  ASSERT_THAT(live.at("guests"), AllOf(Contains("old-guest9"), Contains("new-guest2")));
  ASSERT_THAT(copied.at("gift_codes"), ElementsAre("OLD5"));
  const fs::path pristine = Directory().string() + ".pristine";
  fs::copy(Directory(), pristine, fs::copy_options::recursive);

  // Every page of a table and of its index, so that no query finds its rows.
  const auto damage = [&](const fs::path& file, const char* table) {
    std::vector<int> pages;
    {
      SQLite::Database save(file.string(), SQLite::OPEN_READONLY);
      SQLite::Statement query(save, "SELECT rootpage FROM sqlite_schema WHERE tbl_name = ?");
      query.bind(1, table);
      while (query.executeStep()) pages.push_back(query.getColumn(0).getInt());
    }
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    for (const int page : pages) {
      bytes.seekp(static_cast<std::streamoff>(page - 1) * 4096);
      bytes << std::string(4096, '\xff');
    }
  };
  const struct {
    const char* name;
    std::function<void()> change;
    // Those whose rows are the copy's; the others are the replaced file's.
    std::set<std::string> copys;
    const char* logged;
  } cases[] = {
      {"a copy of an older shape, without guests",
       [&] { change(copy.Folder / "online.db", "DROP TABLE guests; PRAGMA user_version = 1"); },
       {},
       nullptr},
      {"a replaced file of an older shape, without guests",
       [&] { change(PathOf("online.db"), "DROP TABLE guests; PRAGMA user_version = 1"); },
       {"guests"},
       "guests"},
      {"an empty replaced file",
       [&] { fs::resize_file(PathOf("online.db"), 0); },
       {"gift_codes", "gift_claims", "provider_links", "guests"},
       "cannot be read"},
      {"damaged pages of gift_claims",
       [&] { damage(PathOf("online.db"), "gift_claims"); },
       {"gift_claims"},
       "gift_claims"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    fs::remove_all(Directory());
    fs::copy(pristine, Directory(), fs::copy_options::recursive);
    test.change();
    LogCapture log;
    Backups(Directory()).Restore(copy);
    Reopen();
    EXPECT_EQ(Saved("a"), 1);
    Close();
    const Records restored = recordsOf(PathOf("online.db"));
    for (const auto& [table, row] : tables) {
      const Records& source = test.copys.contains(table) ? copied : live;
      EXPECT_EQ(restored.contains(table) ? restored.at(table) : std::vector<std::string>(),
                source.contains(table) ? source.at(table) : std::vector<std::string>())
          << table;
    }
    if (test.logged) {
      EXPECT_THAT(log.Lines, Contains(AllOf(HasSubstr(test.logged), HasSubstr(PathOf("online.db").string()))));
    }
  }
  fs::remove_all(pristine);
}

// A kill leaves the last commits in the journal, beside a file that the next start refuses as it finds its pages
// damaged: the server's records among them are kept too, and the file and its journal are left as they were.
TEST_F(Storage, ARestoreKeepsTheServersRecordsThatAKillLeftInTheJournal) {
  Save("a", 1);
  _services->Folder.Copies.Wait();
  Save("a", 2);
  Close();
  {
    SQLite::Database save(PathOf("online.db").string(), SQLite::OPEN_READWRITE);
    sqlite3_db_config(save.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    save.exec(
        "PRAGMA wal_autocheckpoint = 0; INSERT INTO gift_codes VALUES('LAST', '[]', 1, 0, '');"
        "INSERT INTO gift_claims VALUES('LAST', 'claimer')");
  }
  ASSERT_GT(fs::file_size(PathOf("online.db-wal")), 0u);
  fs::remove(PathOf("online.db-shm"));
  const std::string online = Contents("online.db"), journal = Contents("online.db-wal");
  const Backups backups(Directory());
  backups.Restore(backups.Newest().value());
  EXPECT_TRUE(Contents("online.db.replaced-1") == online);
  EXPECT_TRUE(Contents("online.db.replaced-1-wal") == journal);
  Reopen();
  EXPECT_EQ(Saved("a"), 1);
  EXPECT_THAT(_services->Folder.Online.Select("SELECT code || player_id FROM gift_claims"),
              ElementsAre(ElementsAre("LASTclaimer")));
}

// A restore cut short in the carry-over of the server's records, by a full disk or by a kill after device.db is in
// place, puts the copy back whole or not at all; the copy is offered again, and put back it keeps those records.
TEST_F(Storage, ARestoreCutShortInItsCarryOverIsOfferedAgainAndKeepsTheServersRecords) {
  _services->Folder.Online.Execute("INSERT INTO gift_codes VALUES('CODE', '[]', 5, 0, '')");
  Save("a", 1);
  _services->Folder.Copies.Wait();
  Save("a", 2);
  _services->Folder.Online.Execute("INSERT INTO gift_claims VALUES('CODE', 'claimer')");
  Close();
  SQLite::Database(PathOf("online.db").string(), SQLite::OPEN_READWRITE)
      .exec("UPDATE documents SET body = 'damaged' WHERE collection = 'things'");
  const Backups backups(Directory());
  const BackupCopy copy = backups.Newest().value();
  const std::string online = Contents("online.db"), device = Contents("device.db");
  const auto failing = [](FileCalls::Call failed, const char* file, int error) {
    FileCalls::SetFault([=](FileCalls::Call call, const fs::path& path) {
      return call == failed && path.filename() == file ? error : 0;
    });
  };
  failing(FileCalls::Call::Write, "online.db.new", ENOSPC);
  EXPECT_THROW(backups.Restore(copy), ServiceError);
  EXPECT_TRUE(Contents("online.db") == online);
  EXPECT_TRUE(Contents("device.db") == device);
  EXPECT_FALSE(fs::exists(PathOf("online.db.new")));
  EXPECT_EQ(backups.Newest().value().Folder, copy.Folder);

  failing(FileCalls::Call::Rename, "online.db", EIO);
  EXPECT_THROW(backups.Restore(copy), ServiceError);
  FileCalls::SetFault({});
  EXPECT_FALSE(fs::exists(PathOf("online.db")));
  EXPECT_THAT(Refusal(), HasSubstr("the save is missing"));
  EXPECT_EQ(backups.Newest().value().Folder, copy.Folder);
  // Its online.db.new is now the only copy of those records that a restore reads, and one that fails keeps it.
  for (const char* draft : {"online.db.new", "device.db.new"}) {
    failing(FileCalls::Call::Write, draft, ENOSPC);
    EXPECT_THROW(backups.Restore(copy), ServiceError) << draft;
    EXPECT_TRUE(fs::exists(PathOf("online.db.new"))) << draft;
  }
  FileCalls::SetFault({});
  backups.Restore(copy);
  Reopen();
  EXPECT_EQ(Saved("a"), 1);
  EXPECT_THAT(_services->Folder.Online.Select("SELECT code || player_id FROM gift_claims"),
              ElementsAre(ElementsAre("CODEclaimer")));
  Close();
  EXPECT_TRUE(Contents("online.db.replaced-1") == online);
  EXPECT_FALSE(fs::exists(PathOf(Backups::ReadingFolder)));
}

// A kill among the renames of a restore leaves part of what it replaced moved aside, here online.db without its
// journal. The next restore moves the rest under one number free for both files and all their journals, so that what
// is kept under a number was replaced together.
TEST_F(Storage, WhatARestoreReplacesIsKeptUnderOneNumber) {
  Save("a", 1);
  _services->Folder.Copies.Wait();
  Save("a", 2);
  Close();
  Write("online.db-wal", "");
  const Backups backups(Directory());
  const BackupCopy copy = backups.Newest().value();
  FileCalls::SetFault([](FileCalls::Call call, const fs::path& path) {
    return call == FileCalls::Call::Rename && path.filename() == "online.db.replaced-1-wal" ? EIO : 0;
  });
  EXPECT_THROW(backups.Restore(copy), ServiceError);
  FileCalls::SetFault({});
  ASSERT_TRUE(fs::exists(PathOf("online.db.replaced-1")));
  ASSERT_TRUE(fs::exists(PathOf("device.db")));
  backups.Restore(copy);
  EXPECT_TRUE(fs::exists(PathOf("online.db.replaced-2-wal")));
  EXPECT_TRUE(fs::exists(PathOf("device.db.replaced-2")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(PathOf("device.db.replaced-1"))));
  Reopen();
  EXPECT_EQ(Saved("a"), 1);
}

// A draft's name may hold a link, as one left by another program of the player's: the draft takes its place, and what
// it leads to is never written.
TEST_F(Storage, ALinkAtADraftsNameIsReplacedAndNotWrittenThrough) {
  Save("a", 1);
  _services->Folder.Copies.Wait();
  Save("a", 2);
  Close();
  const fs::path elsewhere = Directory().string() + ".elsewhere";
  fs::create_directories(elsewhere);
  const auto linked = [&](const std::string& draft) {
    std::ofstream(elsewhere / draft) << "untouched";
    fs::create_symlink(elsewhere / draft, PathOf(draft));
  };
  for (const char* draft : {"online.db.new", "device.db.new", "window.txt.new"}) linked(draft);
  const Backups backups(Directory());
  backups.Restore(backups.Newest().value());
  FileCalls::ReplaceFile(PathOf("window.txt"), "size 800 600\n");
  for (const char* draft : {"online.db.new", "device.db.new", "window.txt.new"}) {
    std::string led;
    std::getline(std::ifstream(elsewhere / draft), led);
    EXPECT_EQ(led, "untouched") << draft;
  }
  for (const char* file : {"online.db", "device.db", "window.txt"}) {
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(PathOf(file)))) << file;
  }
  EXPECT_EQ(Contents("window.txt"), "size 800 600\n");
  fs::remove_all(elsewhere);
  Reopen();
  EXPECT_EQ(Saved("a"), 1);
}

// A restore reads the journal beside the file that it replaces from a copy of both. Killed as it reads them, it leaves
// that copy, which holds the server's records, nowhere outside the data folder, and the next restore or start clears
// it, even a start that refuses the save.
TEST_F(Storage, ARestoreKilledAsItReadsTheReplacedJournalLeavesItsCopyOfItForNoLonger) {
  Save("a", 1);
  _services->Folder.Copies.Wait();
  Save("a", 2);
  Close();
  const BackupCopy copy = Backups(Directory()).Newest().value();
  const fs::path temporary = Directory().string() + ".tmp";
  fs::create_directories(temporary);
  const auto killedAsItReads = [&] {
    {
      SQLite::Database save(PathOf("online.db").string(), SQLite::OPEN_READWRITE);
      sqlite3_db_config(save.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      save.exec(
          "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
          "INSERT OR REPLACE INTO gift_codes VALUES('LAST', '[]', 1, 0, '')");
    }
    ASSERT_GT(fs::file_size(PathOf("online.db-wal")), 0u);
    setenv("TMPDIR", temporary.c_str(), 1);
    EXPECT_EXIT(
        {
          FileCalls::SetFault([](FileCalls::Call call, const fs::path& path) {
            if (call == FileCalls::Call::Open && path.filename() == "replaced.db") _exit(9);
            return 0;
          });
          Backups(Directory()).Restore(copy);
        },
        testing::ExitedWithCode(9), "");
    unsetenv("TMPDIR");
    EXPECT_TRUE(fs::is_empty(temporary));
  };
  const auto isLeft = [&] {
    for (const auto& entry : fs::recursive_directory_iterator(Directory())) {
      if (entry.path().filename() == "replaced.db") return true;
    }
    return false;
  };
  killedAsItReads();
  Backups(Directory()).Restore(copy);
  EXPECT_FALSE(isLeft());
  // A start that refuses the save clears it too, as where the player quits rather than put a backup back.
  killedAsItReads();
  fs::rename(PathOf("online.db"), PathOf("online.db.away"));
  EXPECT_THROW(DataFolder{Directory()}, StartRefusal);
  EXPECT_FALSE(isLeft());
  fs::rename(PathOf("online.db.away"), PathOf("online.db"));
  killedAsItReads();
  Reopen();
  EXPECT_FALSE(isLeft());
  EXPECT_EQ(Saved("a"), 1);
  fs::remove_all(temporary);
}

// What would be reported is no part of the save.
TEST_F(Storage, AReportFileThatCannotBeOpenedStopsNothing) {
  Close();
  fs::remove(PathOf("analytics.jsonl"));
  fs::create_directory(PathOf("analytics.jsonl"));
  LogCapture log;
  Reopen();
  EXPECT_THAT(log.Lines, Contains(HasSubstr("Playing without analytics.jsonl")));
  Save("a", 3);
  EXPECT_EQ(Saved("a"), 3);
}

// What `run` gives when the user who plays is not root: in a child that has become another user, with the exception's
// text where it throws.
std::string AsAnotherUser(uid_t user, const std::function<std::string()>& run) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("No pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    std::string told;
    if (setresgid(user, user, user) != 0 || setresuid(user, user, user) != 0) {
      told = "cannot become another user";
    } else {
      try {
        told = run();
      } catch (const std::exception& failure) {
        told = failure.what();
      }
    }
    (void)!write(ends[1], told.data(), told.size());
    _exit(0);
  }
  close(ends[1]);
  std::string told;
  char buffer[4096];
  for (ssize_t read = 0; (read = ::read(ends[0], buffer, sizeof buffer)) > 0;) told.append(buffer, read);
  close(ends[0]);
  waitpid(child, nullptr, 0);
  return told;
}

// A copy that a run as root made, which its player may not read, whether its folder or its files are root's: it is no
// copy that lacks its files, so it is neither let go of nor counted, and the refusal says why it cannot be put back.
TEST_F(Storage, ABackupThatThePlayerMayNotReadIsKeptAndToldOf) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root makes a copy that another user may not read";
  constexpr uid_t Player = 65534;
  DataFolder& folder = _services->Folder;
  Guest();
  for (int pass = 0; pass < Backups::Kept; ++pass) {
    Save("a", pass + 1);
    folder.Copies.AfterPass(folder.Online, folder.OnDevice, StartTime + pass * Backups::Interval);
    folder.Copies.Wait();
  }
  Close();
  const std::vector<BackupCopy> made = Backups(Directory()).List();
  ASSERT_EQ(made.size(), static_cast<std::size_t>(Backups::Kept));
  const fs::path roots = made.front().Folder;
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a folder of root's", [&] { chown(roots.c_str(), 0, 0); }},
      {"files of root's",
       [&] {
         for (const char* file : {"online.db", "device.db"}) chown((roots / file).c_str(), 0, 0);
       }},
  };
  for (const auto& [name, makeRoots] : cases) {
    SCOPED_TRACE(name);
    for (const auto& entry : fs::recursive_directory_iterator(Directory())) chown(entry.path().c_str(), Player, Player);
    chown(Directory().c_str(), Player, Player);
    makeRoots();
    const std::string told = AsAnotherUser(Player, [&] {
      std::string lines;
      {
        LocalServices services(Directory());
        DataFolder& played = services.Folder;
        for (int pass = 0; pass < 2; ++pass) {
          played.Copies.AfterPass(played.Online, played.OnDevice, StartTime + (10 + pass) * Backups::Interval);
          played.Copies.Wait();
        }
      }
      const Backups backups(Directory());
      lines += fmt::format("kept {}\n", fs::exists(roots) ? "yes" : "no");
      const BackupCopy newest = backups.Newest().value();
      lines += fmt::format("newest {}\n", newest.Folder.string());
      // Those made since are numbered after it, so that given back to the player it keeps its place.
      for (const BackupCopy& own : backups.List()) {
        if (own.Number == made.front().Number) lines += "numbered as it\n";
      }
      for (const std::string& line : backups.Unreadable()) lines += line + "\n";
      return lines;
    });
    EXPECT_THAT(told, HasSubstr("kept yes\n"));
    EXPECT_THAT(told, Not(HasSubstr("numbered as it")));
    // The player's own two, and the one made now, are the newest that can be put back.
    EXPECT_THAT(told, Not(HasSubstr("newest " + roots.string())));
    EXPECT_THAT(told, HasSubstr(fmt::format("The backup {} cannot be read: ", roots.string())));
    EXPECT_THAT(told, HasSubstr("Permission denied"));
    for (const auto& entry : fs::recursive_directory_iterator(Directory())) chown(entry.path().c_str(), 0, 0);
  }
}

// A backups/ that the game may not write, as one that a run as root made, or that is no folder, would leave the player
// without copies, told only in the log: the start says so, as for a folder that cannot be written.
TEST_F(Storage, ABackupsFolderThatCannotBeWrittenRefusesTheStart) {
  constexpr uid_t Player = 65534;
  DataFolder& folder = _services->Folder;
  Save("a", 1);
  folder.Copies.Wait();
  Close();
  const fs::path backups = PathOf("backups");
  // Whether the test may make a user other than root play.
  const bool isRoot = geteuid() == 0;
  const struct {
    const char* name;
    std::function<void()> change;
    const char* told;
  } cases[] = {
      {"a file",
       [&] {
         fs::rename(backups, PathOf("moved"));
         Write("backups", "");
       },
       "it is not a folder"},
      {"a link that leads nowhere",
       [&] {
         fs::rename(backups, PathOf("moved"));
         fs::create_directory_symlink(PathOf("nowhere"), backups);
       },
       "it is not a folder"},
      {"root's", [&] { chown(backups.c_str(), 0, 0); }, "Permission denied"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const bool isOtherUser = std::string_view(test.told) == "Permission denied";
    if (isOtherUser && !isRoot) continue;
    if (isOtherUser) {
      for (const auto& entry : fs::recursive_directory_iterator(Directory()))
        chown(entry.path().c_str(), Player, Player);
      chown(Directory().c_str(), Player, Player);
    }
    test.change();
    const std::string refusal = isOtherUser ? AsAnotherUser(Player, [&] { return Refusal(); }) : Refusal();
    EXPECT_THAT(refusal, HasSubstr(fmt::format("{}: {}", backups.string(), test.told)));
    // Mended, the game starts, and its copies are there.
    if (isOtherUser) {
      chown(backups.c_str(), Player, Player);
      EXPECT_EQ(AsAnotherUser(Player, [&] { return Refusal(); }), "opened");
      for (const auto& entry : fs::recursive_directory_iterator(Directory())) chown(entry.path().c_str(), 0, 0);
      chown(Directory().c_str(), 0, 0);
    } else {
      fs::remove(backups);
      fs::rename(PathOf("moved"), backups);
    }
    EXPECT_EQ(Refusal(), "opened");
    EXPECT_EQ(Backups(Directory()).List().size(), 1u);
  }
  // A link to a folder elsewhere is where the copies go.
  const fs::path elsewhere = Directory().string() + "-elsewhere";
  fs::rename(backups, elsewhere);
  fs::create_directory_symlink(elsewhere, backups);
  EXPECT_EQ(Refusal(), "opened");
  EXPECT_EQ(Backups(Directory()).List().size(), 1u);
  fs::remove(backups);
  fs::remove_all(elsewhere);
}

// A copy damaged after it was made would be put back only to be refused again, for as long as it is the newest.
TEST_F(Storage, ABackupThatCannotBeOpenedWholeIsPassedOverAndKept) {
  DataFolder& folder = _services->Folder;
  Save("a", 1);
  folder.Copies.Wait();
  Save("a", 2);
  folder.Copies.AfterPass(folder.Online, folder.OnDevice, StartTime + 1h);
  folder.Copies.Wait();
  const Backups backups(Directory());
  const std::vector<BackupCopy> copies = backups.List();
  ASSERT_EQ(copies.size(), 2u);
  const fs::path newest = copies[0].Folder;
  const fs::path sound = Directory() / "sound";
  fs::copy(newest, sound);
  const auto overwrite = [](const fs::path& file, std::uintmax_t at, const std::string& bytes) {
    std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).seekp(at).write(bytes.data(), bytes.size());
  };
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"cut to a page", [&] { fs::resize_file(newest / "online.db", 4096); }},
      {"cut by a byte", [&] { fs::resize_file(newest / "online.db", fs::file_size(newest / "online.db") - 1); }},
      {"emptied", [&] { fs::resize_file(newest / "online.db", 0); }},
      {"a page of zeros", [&] { overwrite(newest / "online.db", 4096, std::string(4096, '\0')); }},
      {"another header", [&] { overwrite(newest / "device.db", 0, "not a database!"); }},
      // Sound pages, but the load cannot read what they hold.
      {"a document cut short",
       [&] {
         SQLite::Database(newest / "online.db", SQLite::OPEN_READWRITE)
             .exec(R"(UPDATE documents SET body = '{"n": ' WHERE id = 'a')");
       }},
      {"a link to itself in place of online.db",
       [&] {
         fs::remove(newest / "online.db");
         fs::create_symlink("online.db", newest / "online.db");
       }},
      {"a folder in place of device.db",
       [&] {
         fs::remove(newest / "device.db");
         fs::create_directory(newest / "device.db");
       }},
  };
  for (const auto& [name, damage] : damages) {
    fs::remove_all(newest);
    fs::copy(sound, newest);
    damage();
    LogCapture log;
    EXPECT_EQ(backups.Newest().value().Folder, copies[1].Folder) << name;
    EXPECT_THAT(log.Lines, Contains(HasSubstr("passed over"))) << name;
    EXPECT_EQ(backups.List().size(), 2u) << name;
  }
  Close();
  backups.Restore(backups.Newest().value());
  Reopen();
  EXPECT_EQ(Saved("a"), 1);
  fs::resize_file(copies[1].Folder / "online.db", 0);
  EXPECT_FALSE(backups.Newest().has_value());
  EXPECT_TRUE(fs::is_directory(newest / "device.db"));
}

// Read as a file, a folder would be a text that is not JSON, and a pipe would keep the start waiting for a writer.
TEST_F(Storage, ASettingsFileThatIsNoFileIsRefusedAsSuch) {
  Close();
  const std::pair<const char*, std::function<void(const fs::path&)>> kinds[] = {
      {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
      {"a pipe", [](const fs::path& path) { mkfifo(path.c_str(), S_IRUSR | S_IWUSR); }},
  };
  for (const auto& [name, make] : kinds) {
    fs::remove_all(PathOf("settings.json"));
    make(PathOf("settings.json"));
    EXPECT_THAT(Refusal(), HasSubstr(PathOf("settings.json").string() + ": it is not a file")) << name;
  }
}

// A link that leads nowhere, or back to itself, holds no file. Each is refused as such, and the save comes back
// once the link is replaced by its file.
TEST_F(Storage, AFileReplacedByALinkThatLeadsNowhereIsRefusedAndTheSaveKept) {
  Save("a", 4);
  Close();
  for (const char* file : {"online.db", "device.db", "settings.json"}) {
    fs::rename(PathOf(file), Directory() / "kept");
    for (const char* target : {file, "nowhere"}) {
      fs::create_symlink(target, PathOf(file));
      EXPECT_THAT(Refusal(), HasSubstr(PathOf(file).string() + ": ")) << file << " to " << target;
      fs::remove(PathOf(file));
    }
    fs::rename(Directory() / "kept", PathOf(file));
  }
  Reopen();
  EXPECT_EQ(Saved("a"), 4);
}

// SQLite opens a file's journals beside it by their names. One that is no file is named in the refusal as such, not
// taken for a disk that cannot be written, and the save opens again once it is moved away.
TEST_F(Storage, AJournalThatIsNoFileIsRefusedByNameAndTheSaveKept) {
  Save("a", 6);
  Close();
  const std::pair<const char*, std::function<void(const fs::path&)>> kinds[] = {
      {"a folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }},
      {"a link that leads nowhere", [](const fs::path& path) { fs::create_symlink("nowhere", path); }},
      {"a pipe", [](const fs::path& path) { mkfifo(path.c_str(), S_IRUSR | S_IWUSR); }},
  };
  for (const char* journal : {"online.db-wal", "online.db-shm", "device.db-wal", "device.db-shm"}) {
    for (const auto& [kind, make] : kinds) {
      make(PathOf(journal));
      try {
        DataFolder folder(Directory());
        ADD_FAILURE() << journal << " as " << kind << " opened";
      } catch (const StartRefusal& refusal) {
        EXPECT_EQ(refusal.Why, StartRefusal::Reason::Damaged) << journal << " as " << kind;
        EXPECT_THAT(refusal.what(), HasSubstr(PathOf(journal).string() + ": it is not a file")) << journal;
      }
      EXPECT_TRUE(fs::exists(fs::symlink_status(PathOf(journal)))) << journal << " as " << kind;
      fs::remove_all(PathOf(journal));
    }
  }
  Reopen();
  EXPECT_EQ(Saved("a"), 6);
}

// What `start` returns, failing where it waits on the pipe, which is then opened at its other end to let it go on.
template <class Start>
auto WithoutWaitingOn(const fs::path& pipe, Start start) {
  auto started = std::async(std::launch::async, start);
  int other = -1;
  if (started.wait_for(10s) != std::future_status::ready) {
    ADD_FAILURE() << pipe << " keeps the start waiting";
    other = open(pipe.c_str(), O_RDWR | O_NONBLOCK);
  }
  auto result = started.get();
  if (other >= 0) close(other);
  return result;
}

// What the game only writes, and never needs, may be anything: the game starts all the same.
TEST_F(Storage, ALogOrReportFileThatIsALoopOrAPipeStopsNothing) {
  Save("a", 5);
  Close();
  for (const char* file : {"game.log", "analytics.jsonl"}) {
    fs::remove(PathOf(file));
    fs::create_symlink(file, PathOf(file));
    EXPECT_EQ(Refusal(), "opened") << file << " as a loop";
    fs::remove(PathOf(file));
    mkfifo(PathOf(file).c_str(), S_IRUSR | S_IWUSR);
    EXPECT_EQ(WithoutWaitingOn(PathOf(file), [&] { return Refusal(); }), "opened") << file << " as a pipe";
    fs::remove(PathOf(file));
  }
  Reopen();
  EXPECT_EQ(Saved("a"), 5);
}

// A link in place of a file that the game only writes is not followed: what it leads to is left as it was, and the game
// plays on without the file.
TEST_F(Storage, ALogOrReportFileThatIsALinkIsNotFollowed) {
  Save("a", 6);
  Close();
  const fs::path elsewhere = PathOf("elsewhere");
  std::ofstream(elsewhere) << "kept\n";
  fs::permissions(elsewhere,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  for (const char* file : {"game.log", "analytics.jsonl"}) {
    fs::remove(PathOf(file));
    fs::create_symlink(elsewhere, PathOf(file));
  }
  LogCapture log;
  Reopen();
  Save("a", 7);
  Log::Warning("a line for game.log");
  Close();
  EXPECT_THAT(log.Lines, Contains(HasSubstr("is a link, which the game does not follow")));
  EXPECT_THAT(log.Lines, Contains(HasSubstr("Playing without analytics.jsonl: it is a link")));
  EXPECT_EQ(ReadFile(elsewhere), "kept\n");
  EXPECT_EQ(fs::status(elsewhere).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(PathOf("game.log"))));
  Reopen();
  EXPECT_EQ(Saved("a"), 7);
}

// The folder is found from the environment as the base-directory convention has it, and the same from any folder that
// the game is started in.
TEST(DataFolderTest, IsFoundFromAnAbsoluteDataHomeOrTheHomeFolder) {
  const auto kept = [](const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto dataHome = kept("XDG_DATA_HOME"), home = kept("HOME");
  const auto set = [](const char* name, const std::optional<std::string>& value) {
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
  };
  passwd* entry = getpwuid(getuid());
  ASSERT_TRUE(entry && entry->pw_dir);
  const fs::path fromUsers = fs::path(entry->pw_dir) / ".local/share/hearth-journal";
  const struct {
    std::optional<std::string> dataHome, home;
    fs::path folder;
  } cases[] = {
      {"/srv/data", "/home/robin", "/srv/data/hearth-journal"},
      {"data", "/home/robin", "/home/robin/.local/share/hearth-journal"},
      {"./data", std::nullopt, fromUsers},
      {"", "/home/robin", "/home/robin/.local/share/hearth-journal"},
      {std::nullopt, std::nullopt, fromUsers},
      {std::nullopt, "", fromUsers},
      {std::nullopt, "robin", fromUsers},
  };
  for (const auto& [asData, asHome, folder] : cases) {
    set("XDG_DATA_HOME", asData);
    set("HOME", asHome);
    EXPECT_EQ(DefaultDataDirectory(), folder) << asData.value_or("(unset)") << ", " << asHome.value_or("(unset)");
  }
  set("XDG_DATA_HOME", dataHome);
  set("HOME", home);
}

// The refusal shows in the language that device.db remembers, which a pipe in its place cannot tell.
TEST_F(Storage, ADeviceFileThatIsAPipeIsRefusedWithoutWaiting) {
  Close();
  Remove("device.db");
  mkfifo(PathOf("device.db").c_str(), S_IRUSR | S_IWUSR);
  EXPECT_THAT(Refusal(), HasSubstr(PathOf("device.db").string() + ": it is not a file"));
  EXPECT_EQ(WithoutWaitingOn(PathOf("device.db"), [&] { return RememberedLanguage(Directory()); }), std::nullopt);
}

// A page of another file, as a disk that puts a block in the wrong place leaves, has sound pages of its own: only the
// save's index, which no longer matches its rows, shows what it took. Each is refused, or loses nothing.
TEST_F(Storage, APageOfAnotherFileInTheSaveIsRefusedOrTakesNothing) {
  for (int i = 0; i < 60; ++i) Save(fmt::format("a{}", i), i);
  Close();
  const auto documents = [&] {
    std::vector<std::string> rows;
    try {
      SQLite::Database save(PathOf("online.db").string(), SQLite::OPEN_READONLY);
      SQLite::Statement query(save, "SELECT id, body FROM documents ORDER BY collection, id");
      while (query.executeStep()) rows.push_back(query.getColumn(0).getString() + query.getColumn(1).getString());
    } catch (const SQLite::Exception& failure) {
      rows.push_back(failure.what());
    }
    return rows;
  };
  const std::vector<std::string> saved = documents();
  const std::string online = Contents("online.db"), device = Contents("device.db");
  constexpr std::size_t Page = 4096;
  int refused = 0;
  for (std::size_t page = 1; page < online.size() / Page; ++page) {
    for (std::size_t other = 0; other < device.size() / Page; ++other) {
      Remove("online.db");
      Write("online.db", std::string(online).replace(page * Page, Page, device, other * Page, Page));
      if (Refusal() != "opened") {
        ++refused;
      } else {
        EXPECT_EQ(documents(), saved) << "page " << page << " of online.db, page " << other << " of device.db";
      }
    }
  }
  EXPECT_GT(refused, 0);
  Remove("online.db");
  Write("online.db", online);
  Reopen();
  EXPECT_EQ(Saved("a59"), 59);
}

TEST_F(Storage, EachRefusalSaysWhy) {
  using Reason = StartRefusal::Reason;
  const auto why = [&] {
    try {
      LocalServices second(Directory());
    } catch (const StartRefusal& refusal) {
      return std::optional(refusal.Why);
    }
    return std::optional<Reason>();
  };
  EXPECT_EQ(why(), Reason::InUse);
  Close();
  const std::string settings = Contents("settings.json");
  const std::pair<const char*, const char*> files[] = {{"settings.json", "{"}, {"settings.json", R"({"version": 9})"}};
  const Reason reasons[] = {Reason::Settings, Reason::Newer};
  for (int i = 0; i < 2; ++i) {
    Write(files[i].first, files[i].second);
    EXPECT_EQ(why(), reasons[i]) << files[i].second;
  }
  Write("settings.json", settings);
  // Cut within its last page, which may hold only the end of a record.
  const std::string online = Contents("online.db");
  Write("online.db", online.substr(0, online.size() - 1));
  EXPECT_EQ(why(), Reason::Damaged);
  Write("online.db", online);
  // A save that another program holds in a transaction past the wait is sound, and no backup may take its place.
  {
    SQLite::Database other(PathOf("online.db").string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN IMMEDIATE");
    EXPECT_EQ(why(), Reason::InUse);
  }
  Write("device.db", std::string(5000, '?'));
  EXPECT_EQ(why(), Reason::Damaged);
  // A folder in place of a file is no disk that refuses to be written.
  for (const char* file : {"device.db", "online.db"}) {
    Remove(file);
    fs::create_directory(PathOf(file));
    EXPECT_EQ(why(), Reason::Damaged) << file;
  }
}

}  // namespace
}  // namespace Hearth::Platform
