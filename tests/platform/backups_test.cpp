// The copies of the save in backups/: which are made and kept, and what a restore from one puts back and keeps.
#include "platform/documents/save_check.h"
#include "platform/storage_fixture.h"

namespace Hearth::Platform::StorageTests {
namespace {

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

// The copy of a pass is made on a thread of its own, and one that the save changed under, as the next pass does, is
// made again with the pass after that. Where that pass was the run's last, as when the game quits right after its
// first, the copy is made as the run ends; and the last copy that is skipped is told then, with no pass after it.
TEST_F(Storage, TheRunsLastCopyIsMadeOrToldAsTheRunEnds) {
  DataFolder& folder = _services->Folder;
  SavedWithoutCopies();
  CheckSavesWith([](const StoredSave&) { return std::nullopt; });
  std::promise<void> changed;
  const std::shared_future<void> isChanged = changed.get_future().share();
  std::uintmax_t room = std::uintmax_t(1) << 30;
  Backups backups(Directory(), [&](const fs::path&) {
    isChanged.wait();
    return room;
  });
  ASSERT_TRUE(backups.AfterPass(folder.Online, folder.OnDevice, StartTime));
  folder.Online.Execute(R"(INSERT INTO documents VALUES('things', 'b', '{"n": 2}'))");
  changed.set_value();
  LogCapture log;
  backups.Finish(folder.Online, folder.OnDevice, StartTime + 1s);
  const std::vector<BackupCopy> copies = backups.List();
  ASSERT_EQ(copies.size(), 1u);
  std::vector<std::string> copied;
  Database::ReadUntouched(copies[0].Folder / "online.db", "SELECT id FROM documents WHERE collection = 'things'",
                          [&](const Database::Row& row) {
                            copied.push_back(row[0]);
                            return true;
                          });
  EXPECT_THAT(copied, ElementsAre("a", "b"));
  EXPECT_THAT(log.Lines, Contains(HasSubstr("the save changed between its check and its copy")));

  room = 0;
  const DateTime later = StartTime + 1s + Backups::Interval;
  ASSERT_TRUE(backups.AfterPass(folder.Online, folder.OnDevice, later));
  backups.Finish(folder.Online, folder.OnDevice, later);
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

// backups/ that turns unwritable, or is replaced by a file, under a running game fails its copies: that was only
// logged, and the player played on without them. The game is told, as the status icon tells the player, and the copy
// is tried again a minute on, not ten, so that the copies go on once the folder is mended.
void SetReadOnly(const fs::path& folder, bool isSo) {
  if (const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
    int flags = 0;
    if (ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = isSo ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ioctl(handle, FS_IOC_SETFLAGS, &flags);
    }
    close(handle);
  }
  chmod(folder.c_str(), isSo ? S_IRUSR | S_IXUSR : S_IRWXU);
}

TEST_F(Storage, BackupsThatFailUnderTheGameAreToldAndGoOnOnceMended) {
  DataFolder& folder = SavedWithoutCopies();
  Backups& backups = folder.Copies;
  SaveCopies& told = Singleton::Of<SaveCopies>();
  const fs::path kept = PathOf("backups");
  DateTime time = StartTime;
  const auto pass = [&](std::chrono::seconds after) {
    time += after;
    const bool isDue = backups.AfterPass(folder.Online, folder.OnDevice, time);
    backups.Wait();
    return isDue;
  };
  ASSERT_TRUE(pass(0s));
  EXPECT_EQ(told.Failure(), std::nullopt);
  const struct {
    const char* name;
    std::function<void()> change, mend;
  } cases[] = {
      {"replaced by a file",
       [&] {
         fs::rename(kept, PathOf("moved"));
         Write("backups", "");
       },
       [&] {
         fs::remove(kept);
         fs::rename(PathOf("moved"), kept);
       }},
      // Immutable too where the system lets the test make it so, since root writes whatever the mode says.
      {"made read-only", [&] { SetReadOnly(kept, true); }, [&] { SetReadOnly(kept, false); }},
  };
  std::size_t made = 1;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    test.change();
    if (const fs::path probe = kept / "probe"; fs::is_directory(kept) && std::ofstream(probe)) {
      fs::remove(probe);
      test.mend();
      continue;
    }
    ASSERT_TRUE(pass(Backups::Interval));
    EXPECT_THAT(told.Failure(), Optional(HasSubstr("backups"))) << Contents("game.log");
    // Tried again a minute on, and failing still.
    EXPECT_FALSE(pass(30s));
    EXPECT_TRUE(pass(30s));
    EXPECT_TRUE(told.Failure());
    test.mend();
    EXPECT_TRUE(pass(Backups::RetryInterval));
    EXPECT_EQ(told.Failure(), std::nullopt);
    EXPECT_EQ(backups.List().size(), ++made);
    // Ten minutes between copies again.
    EXPECT_FALSE(pass(Backups::RetryInterval));
  }
  EXPECT_THAT(Contents("game.log"), HasSubstr("No backup was made"));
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

}  // namespace
}  // namespace Hearth::Platform::StorageTests
