// What a damaged or lost file in the data folder does to a save.
#include "platform/storage_fixture.h"

namespace Hearth::Platform::StorageTests {
namespace {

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

// A start that is refused once the folder is open, as by the load of a damaged save, leaves the files as it found
// them, header and all, so that the save mended by hand or copied back opens as it was.
TEST_F(Storage, OpeningTheFolderWritesNothingIntoItsFiles) {
  Save("a", 1);
  Close();
  const auto found = Copy();
  {
    DataFolder folder(Directory());
  }
  EXPECT_TRUE(Copy() == found);
}

// `cp` writes a copy over the files in place, so the file that the game opened stays in the folder, holding the copy:
// what the game wrote on into it, or moved into it from its journal, would mix the two saves or damage the file. A copy
// made with the game closed holds an older file; one made while it played holds its journals too, and where another
// program keeps the checkpoints back, the journal that the game writes on, cut back.
TEST_F(Storage, ACopyWrittenOverTheRunningGamesFilesIsWrittenNoMore) {
  enum class Made { Closed, Playing, HeldBack };
  for (const Made made : {Made::Closed, Made::Playing, Made::HeldBack}) {
    SCOPED_TRACE(static_cast<int>(made));
    Reopen();
    Save("a", 1);
    _services->Folder.Online.WaitForCheckpoint();
    _services->Folder.OnDevice.WaitForCheckpoint();
    std::optional<SQLite::Database> reader;
    if (made == Made::HeldBack) {
      reader.emplace(PathOf("online.db").string(), SQLite::OPEN_READONLY);
      reader->exec("BEGIN");
      reader->execAndGet("SELECT count(*) FROM documents");
    }
    if (made == Made::Closed) Close();
    const auto copy = Copy();
    if (made == Made::Closed) Reopen();
    // The write after the copy finds the files as the copy holds them; the checkpoint after it moves on from them.
    Save("b", 2);
    _services->Folder.Online.WaitForCheckpoint();
    WriteOver(copy);
    EXPECT_THROW(Save("a", 5), ServiceError);
    _services->Folder.Online.Checkpoint();
    EXPECT_FALSE(_services->Folder.Online.WaitForCheckpoint());
    reader.reset();
    Close();
    EXPECT_TRUE(Contents("online.db") == copy.at("online.db"));
    Reopen();
    EXPECT_EQ(Saved("a"), 1);
    EXPECT_EQ(Saved("b"), std::nullopt);
  }
}

// A kill leaves the file's journal beside it. A copy of the folder made with the game closed, put back then, would
// take that journal for its own and read the other file's pages into itself.
TEST_F(Storage, ACopyPutBackAfterAKillOpensWholeWithoutTheKilledRunsJournal) {
  Save("a", 1);
  Close();
  const auto copy = Copy();
  std::string journal;
  PlayAndKill(
      [&] {
        Save("a", 2);
        _services->Folder.Online.WaitForCheckpoint();
        // A reader keeps the checkpoints from moving what follows into the file, and the journal grows with the save.
        SQLite::Database reader(PathOf("online.db").string(), SQLite::OPEN_READONLY);
        reader.exec("BEGIN");
        reader.execAndGet("SELECT count(*) FROM documents");
        for (int n = 0; n < 40; ++n) Save(fmt::format("b{}", n), n);
        _services->Folder.Online.WaitForCheckpoint();
      },
      [&] {
        journal = Contents("online.db-wal");
        WriteOver(copy);
      });
  EXPECT_EQ(Saved("a"), 1);
  EXPECT_EQ(Saved("b7"), std::nullopt);
  EXPECT_EQ(Database::FindDamage(PathOf("online.db")), std::nullopt);
  ASSERT_GT(journal.size(), 32u);
  EXPECT_TRUE(Contents("online.db.foreign-1-wal") == journal);
  EXPECT_THAT(Contents("game.log"), HasSubstr(PathOf("online.db.foreign-1-wal").string()));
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

// SQLite takes a path of at most 504 bytes, far fewer than the system. A data folder at a longer one, as given or
// where a link leads, plays, saves, backs up and puts a copy back like any other. One was refused as a folder that
// cannot be written, leaving an empty online.db.new, and one a little shorter made no backup, which only the log said.
TEST_F(Storage, AFolderAtALongPathPlaysAndBacksUp) {
  Close();
  const auto deepFolder = [&](std::size_t length) {
    fs::path folder = Directory() / fmt::format("{}", length);
    while (folder.string().size() < length) {
      folder /= std::string(std::min<std::size_t>(100, length - folder.string().size() - 1), 'd');
    }
    return folder;
  };
  const fs::path linked = deepFolder(700);
  fs::create_directories(linked);
  fs::create_directory_symlink(linked, Directory() / "link");
  for (const fs::path& folder : {deepFolder(480), deepFolder(650), Directory() / "link"}) {
    SCOPED_TRACE(folder.string().size());
    Reopen(folder);
    Guest();
    Save("a", 1);
    _services->Folder.Copies.Wait();
    Save("a", 2);
    ASSERT_EQ(_services->Folder.Copies.List().size(), 1u) << Engine::ReadFile(folder / "game.log");
    const fs::path copy = _services->Folder.Copies.List().front().Folder;
    EXPECT_EQ(Database::FindDamage(copy / "online.db"), std::nullopt);
    EXPECT_FALSE(fs::exists(folder / "online.db.new"));
    Reopen(folder);
    EXPECT_EQ(Saved("a"), 2);
    Close();
    std::ofstream(folder / "online.db") << "damaged";
    const Backups backups(folder);
    backups.Restore(backups.Newest().value());
    Reopen(folder);
    EXPECT_EQ(Saved("a"), 1);
    Close();
  }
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
}  // namespace Hearth::Platform::StorageTests
