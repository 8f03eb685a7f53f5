// What a disk that fails a write, a sync, a rename or a close in the middle of play does to the save: the game is told,
// and the files hold the state before or after, never a mix. And a file put in place by a rename stays there through a
// power cut.
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "platform/local/local_store.h"
#include "platform/local/storage/event_journal.h"
#include "platform/local/storage/file_calls.h"
#include "platform/local/storage/stored_json.h"
#include "platform/start_refusal.h"
#include "support/services_fixture.h"

namespace Hearth::Platform {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using namespace std::chrono_literals;
using FileCalls::Call;
using testing::Contains;
using testing::HasSubstr;

constexpr const char* CallNames[] = {"write", "sync", "rename", "close", "lock", "folder sync", "open to write"};

// Fails calls of one kind on the files whose path holds `File`: the `Nth` of them, or that one and all after it.
struct Fault {
  Call Kind;
  std::string File;
  int Nth = 1;
  int Error = EIO;
  bool IsLasting = false;

  std::string Name() const {
    return fmt::format("the {} {} of {}{} fails with {}", Nth, CallNames[static_cast<int>(Kind)], File,
                       IsLasting ? " and every one after" : "", strerrordesc_np(Error));
  }
};

class FailingDisk {
 public:
  explicit FailingDisk(const Fault& fault) : _failed(std::make_shared<int>(0)) {
    auto seen = std::make_shared<int>(0);
    FileCalls::SetFault([fault, seen, failed = _failed](Call call, const fs::path& path) {
      if (call != fault.Kind || path.string().find(fault.File) == std::string::npos) return 0;
      ++*seen;
      if (*seen < fault.Nth || (*seen > fault.Nth && !fault.IsLasting)) return 0;
      ++*failed;
      return fault.Error;
    });
  }
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;
  // The disk mends.
  ~FailingDisk() { FileCalls::SetFault(PassAll); }

  // How many calls it failed.
  int Failed() const { return *_failed; }

  static int PassAll(Call, const fs::path&) { return 0; }

 private:
  std::shared_ptr<int> _failed;
};

// Sees each rename and folder sync, and fails none.
class CallRecord {
 public:
  CallRecord() : _calls(std::make_shared<std::vector<std::pair<Call, fs::path>>>()) {
    FileCalls::SetFault([calls = _calls](Call call, const fs::path& path) {
      if (call == Call::Rename || call == Call::SyncFolder) calls->emplace_back(call, path.lexically_normal());
      return 0;
    });
  }
  CallRecord(const CallRecord&) = delete;
  CallRecord& operator=(const CallRecord&) = delete;
  ~CallRecord() { FileCalls::SetFault(FailingDisk::PassAll); }

  int FolderSyncs() const { return static_cast<int>(std::ranges::count(*_calls, Call::SyncFolder, &Entry::first)); }
  int Renames() const { return static_cast<int>(std::ranges::count(*_calls, Call::Rename, &Entry::first)); }
  // The folders that a file was renamed into with no sync of the folder after it.
  std::set<fs::path> UnsyncedFolders() const {
    std::set<fs::path> unsynced;
    for (const auto& [call, path] : *_calls) {
      if (call == Call::Rename) {
        unsynced.insert(path.parent_path());
      } else {
        unsynced.erase(path);
      }
    }
    return unsynced;
  }

 private:
  using Entry = std::pair<Call, fs::path>;
  std::shared_ptr<std::vector<Entry>> _calls;
};

class DiskFaults : public Testing::ServicesFixture {
 protected:
  // Every file that the folder opens from now on passes the hook.
  DiskFaults() {
    FileCalls::SetFault(FailingDisk::PassAll);
    Reopen();
  }
  ~DiskFaults() override {
    Close();
    FileCalls::SetFault({});
  }

  std::vector<std::string> FilesBeside(const std::string& file) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(Directory())) {
      const std::string name = entry.path().filename().string();
      if (name.starts_with(file) && name != file) found.push_back(name);
    }
    return found;
  }

  // Whether the commit was reported as made.
  static bool Save(const std::string& id, std::int64_t number) {
    WriteBatch batch;
    batch.Replace({"things", id}, Value::Map{{"n", number}});
    try {
      Await(Singleton::Of<DocumentStore>().Commit(batch));
      return true;
    } catch (const ServiceError&) {
      return false;
    }
  }
  static std::optional<std::int64_t> Saved(const std::string& id) {
    const auto document = Await(Singleton::Of<DocumentStore>().Get({"things", id}));
    if (!document.Exists) return std::nullopt;
    return document.Data.At("n").AsInteger();
  }
  void WaitForTheDisk() {
    _services->Folder.Online.WaitForCheckpoint();
    _services->Folder.OnDevice.WaitForCheckpoint();
    _services->Folder.Copies.Wait();
  }
  // As the next start finds it, with nothing left of this one but the files.
  // With the store's record of it, as for a folder that no game has opened.
  void Empty() {
    Close();
    for (const auto& entry : fs::directory_iterator(Directory())) fs::remove_all(entry.path());
    fs::remove_all(LocalStore::RecordPath(Directory()).parent_path());
  }
  // A journal that its next line rotates.
  EventJournal FullJournal() {
    Write("analytics.jsonl", std::string(4 << 20, '\n'));
    return EventJournal(PathOf("analytics.jsonl"));
  }
};

// After each place that renames a file into a folder, the folder is synced once, so that a power cut cannot bring back
// the old file, or none. A pass that renames nothing waits for no folder.
TEST_F(DiskFaults, EachRenameIntoPlaceIsFollowedByASyncOfItsFolder) {
  DateTime time = StartTime + 1h;
  const struct {
    const char* Name;
    int Syncs;
    std::function<void()> Action;
  } places[] = {
      {"a first start makes settings.json, online.db, device.db and the store's record", 4, [&] { Reopen(); }},
      {"the first pass makes the backups folder and the first copy in it", 3,
       [&] {
         ASSERT_TRUE(Save("a", 1));
         WaitForTheDisk();
       }},
      {"a pass with no copy due", 0,
       [&] {
         ASSERT_TRUE(Save("a", 2));
         WaitForTheDisk();
       }},
      {"a later copy", 2,
       [&] {
         DataFolder& folder = _services->Folder;
         ASSERT_TRUE(folder.Copies.AfterPass(folder.Online, folder.OnDevice, time += 1h));
         folder.Copies.Wait();
       }},
      {"a restore", 1,
       [&] {
         Close();
         const Backups backups(Directory());
         backups.Restore(backups.Newest().value());
       }},
      {"an empty device.db set aside and made anew", 1,
       [&] {
         Write("device.db", "");
         Reopen();
       }},
      {"window.txt replaced", 1, [&] { FileCalls::ReplaceFile(PathOf("window.txt"), "size 800 600\n"); }},
      {"analytics.jsonl rotated", 1,
       [&] {
         Close();
         FullJournal().Add("analytics", "event", "line", {});
       }},
  };
  Empty();
  for (const auto& place : places) {
    SCOPED_TRACE(place.Name);
    CallRecord record;
    place.Action();
    EXPECT_EQ(record.FolderSyncs(), place.Syncs);
    EXPECT_THAT(record.UnsyncedFolders(), testing::IsEmpty());
    if (place.Syncs == 0) EXPECT_EQ(record.Renames(), 0);
  }
  EXPECT_THAT(FilesBeside("device.db"), Contains("device.db.empty-1"));
  EXPECT_TRUE(fs::exists(PathOf("analytics.1.jsonl")));
}

// Where the file is in place for this run, a folder that cannot be synced after it is logged and the game goes on.
TEST_F(DiskFaults, AFolderThatCannotBeSyncedAfterAFileIsPutInPlaceIsLogged) {
  Empty();
  {
    FailingDisk disk({Call::SyncFolder, Directory().string(), 1, EIO, true});
    LogCapture log;
    Reopen();
    EXPECT_EQ(disk.Failed(), 3);
    for (const char* file : {"settings.json", "online.db", "device.db"}) {
      EXPECT_THAT(log.Lines, Contains(HasSubstr(fmt::format("{} is made, but a power cut may still take it", file))));
    }
    FileCalls::ReplaceFile(PathOf("window.txt"), "size 800 600\n");
    EXPECT_EQ(Contents("window.txt"), "size 800 600\n");
    EXPECT_THAT(log.Lines, Contains(HasSubstr("window.txt is written, but a power cut may still undo it")));
    Close();
    EventJournal journal = FullJournal();
    journal.Add("analytics", "event", "line", {});
    EXPECT_THAT(log.Lines, Contains(HasSubstr("analytics.jsonl is renamed to analytics.1.jsonl, but")));
    EXPECT_THAT(Contents("analytics.jsonl"), HasSubstr(R"("name":"line")"));
  }
  Reopen();
  EXPECT_TRUE(Save("a", 1));
}

// A pass that the disk fails is reported, and the game holds what it held before until a pass goes well; one that is
// reported as made is there at the next start.
TEST_F(DiskFaults, ASavePassThatTheDiskFailsIsReportedAndNeverHalfKept) {
  std::vector<Fault> faults;
  for (const int error : {EIO, ENOSPC, EDQUOT}) {
    for (const Call call : {Call::Write, Call::Sync}) {
      for (const int nth : {1, 2, 3}) faults.push_back({call, "online.db", nth, error});
      faults.push_back({call, "online.db", 1, error, true});
    }
  }
  std::int64_t number = 0;
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.Name());
    Reopen();
    ASSERT_TRUE(Save("a", ++number));
    WaitForTheDisk();
    std::int64_t made = number;
    bool isReported = false;
    int failed = 0;
    {
      FailingDisk disk(fault);
      // A pass, and those after it, which learn how the one before's checkpoint went.
      for (int pass = 0; pass < 4; ++pass) {
        const bool isMade = Save("a", ++number);
        WaitForTheDisk();
        if (isMade) made = number;
        isReported |= !isMade;
        // A disk that goes on failing is told at every pass after the first.
        if (fault.IsLasting && pass > 0) EXPECT_FALSE(isMade) << pass;
        // A pass whose commit held but whose checkpoint failed is reported, and made again by the next one.
        EXPECT_THAT(Saved("a"), testing::AnyOf(made, number));
      }
      if (fault.IsLasting) EXPECT_TRUE(isReported);
      failed = disk.Failed();
    }
    // On a mended disk the next pass, or the one after it where the last checkpoint failed, holds it all, and once it
    // has gone well, in the file itself and not just in its journal.
    const bool isMade = Save("a", ++number) || Save("a", ++number);
    EXPECT_TRUE(isMade);
    WaitForTheDisk();
    std::optional<std::int64_t> inFile;
    Database::ReadUntouched(PathOf("online.db"), "SELECT body FROM documents WHERE id = 'a'",
                            [&](const Database::Row& row) {
                              inFile = FromStoredJson(row[0]).At("n").AsInteger();
                              return false;
                            });
    EXPECT_EQ(inFile, number);
    // Only a sync that the next checkpoint made good may go untold.
    if (failed > 0 && !isReported) EXPECT_EQ(fault.Kind, Call::Sync);
    {
      // And the game ends on a disk that fails to close the files.
      FailingDisk disk({Call::Close, "online.db", 1, fault.Error, true});
      Close();
    }
    EXPECT_EQ(Database::FindDamage(PathOf("online.db")), std::nullopt);
    Reopen();
    EXPECT_EQ(Saved("a"), number);
  }
}

// A disk that the system turns read-only under the game, and writable again, whether the passes go to online.db or,
// offline, to device.db.
TEST_F(DiskFaults, AFolderThatTurnsReadOnlyFailsEveryPassUntilItMends) {
  for (const bool isOffline : {false, true}) {
    SCOPED_TRACE(isOffline ? "offline" : "online");
    Reopen();
    ASSERT_TRUE(Save("a", 1));
    WaitForTheDisk();
    _services->Switches.IsOffline = isOffline;
    {
      FailingDisk disk({Call::Write, Directory().string(), 1, EROFS, true});
      for (std::int64_t number = 2; number < 5; ++number) {
        EXPECT_FALSE(Save("a", number));
        WaitForTheDisk();
      }
      _services->Switches.IsOffline = false;
      EXPECT_EQ(Saved("a"), 1);
    }
    _services->Switches.IsOffline = isOffline;
    EXPECT_TRUE(Save("a", 5));
    Close();
    Reopen();
    EXPECT_EQ(Saved("a"), 5);
  }
}

// The checkpoints open the file on a connection of their own, at the first pass, which a disk read-only just then has
// SQLite open to be read only. Once the disk mends, the passes hold again.
TEST_F(DiskFaults, ACheckpointThatFirstOpensTheSaveOnAReadOnlyDiskHoldsOnceItMends) {
  {
    FailingDisk disk({Call::Open, PathOf("online.db").string(), 1, EROFS, true});
    ASSERT_TRUE(Save("a", 1));
    WaitForTheDisk();
    ASSERT_GT(disk.Failed(), 0);
  }
  EXPECT_TRUE(Save("a", 2));
  WaitForTheDisk();
  EXPECT_TRUE(_services->Folder.Online.IsCheckpointed());
  Close();
  Reopen();
  EXPECT_EQ(Saved("a"), 2);
}

// The game lets go of an offline write only once online.db holds it in its file, not just in its journal.
TEST_F(DiskFaults, AnOfflineWriteIsKeptWhileTheSaveCannotBeCheckpointed) {
  _services->Switches.IsOffline = true;
  ASSERT_TRUE(Save("a", 5));
  _services->Switches.IsOffline = false;
  Database& device = _services->Folder.OnDevice;
  {
    FailingDisk disk({Call::Sync, "online.db", 1, EIO, true});
    EXPECT_EQ(Saved("a"), 5);
    EXPECT_GT(disk.Failed(), 0);
    EXPECT_EQ(device.SelectOne("SELECT count(*) FROM pending_batches"), "1");
  }
  EXPECT_EQ(Saved("a"), 5);
  EXPECT_EQ(device.SelectOne("SELECT count(*) FROM pending_batches"), "0");
}

// A copy that fails is no copy, takes no room, and lets none of the older ones go.
TEST_F(DiskFaults, ABackupThatTheDiskFailsKeepsTheOlderCopies) {
  const Fault faults[] = {{Call::Write, "backups/next"},
                          {Call::Write, "backups/next", 4, ENOSPC},
                          {Call::Sync, "backups/next"},
                          {Call::Sync, "backups/next/device.db", 1, EDQUOT},
                          {Call::Rename, "backups/next/online"},
                          {Call::Rename, "backups/", 3},
                          // The copy's files are in it, but its folder, or the one that holds it, may not last.
                          {Call::SyncFolder, "backups/next"},
                          {Call::SyncFolder, "backups", 2},
                          // Another process holds the save locked for longer than a copy waits.
                          {Call::Lock, "online.db", 1, EAGAIN, true}};
  DataFolder& folder = _services->Folder;
  ASSERT_TRUE(Save("a", 1));
  WaitForTheDisk();
  const std::vector<BackupCopy> made = folder.Copies.List();
  ASSERT_EQ(made.size(), 1u);
  DateTime time = StartTime + 1h;
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.Name());
    {
      FailingDisk disk(fault);
      ASSERT_TRUE(folder.Copies.AfterPass(folder.Online, folder.OnDevice, time += 1h));
      folder.Copies.Wait();
      EXPECT_GT(disk.Failed(), 0);
    }
    EXPECT_EQ(folder.Copies.List().size(), 1u);
    EXPECT_EQ(folder.Copies.Newest()->Folder, made[0].Folder);
    EXPECT_FALSE(fs::exists(PathOf("backups/next")));
    LogCapture log;
    folder.Copies.AfterPass(folder.Online, folder.OnDevice, time);
    EXPECT_THAT(log.Lines, Contains(HasSubstr("No backup was made")));
  }
}

// Whichever call fails, the folder is left as it was, or without online.db so that the next start offers the copy
// again: never the copy's file beside the other's.
TEST_F(DiskFaults, ARestoreThatTheDiskFailsLeavesTheSaveWholeOrOffersTheCopyAgain) {
  ASSERT_TRUE(Save("a", 1));
  WaitForTheDisk();
  ASSERT_TRUE(Save("a", 2));
  Close();
  const Backups backups(Directory());
  const BackupCopy copy = backups.Newest().value();
  const std::string online = Contents("online.db"), device = Contents("device.db");
  const auto putBack = [&] {
    for (const auto& entry : fs::directory_iterator(Directory())) {
      if (entry.path().filename().string().find(".db") != std::string::npos) fs::remove(entry.path());
    }
    Write("online.db", online);
    Write("device.db", device);
  };
  for (const Call call : {Call::Write, Call::Sync, Call::Rename, Call::Close}) {
    // Until the restore goes through that call without a failure.
    for (int nth = 1;; ++nth) {
      const Fault fault{call, Directory().string(), nth};
      SCOPED_TRACE(fault.Name());
      putBack();
      bool isFailed = false;
      {
        FailingDisk disk(fault);
        try {
          backups.Restore(copy);
        } catch (const ServiceError& failure) {
          isFailed = true;
          EXPECT_THAT(failure.what(), HasSubstr("could not be put back"));
        }
        EXPECT_EQ(isFailed, disk.Failed() > 0);
      }
      if (!isFailed) {
        // Each kind of call is made, so that its failure is seen.
        EXPECT_GT(nth, 1);
        break;
      }
      if (fs::exists(PathOf("online.db"))) {
        EXPECT_TRUE(Contents("online.db") == online);
        EXPECT_TRUE(Contents("device.db") == device);
      } else {
        EXPECT_THAT(Refusal(), HasSubstr("the save is missing"));
      }
      backups.Restore(copy);
      Reopen();
      EXPECT_EQ(Saved("a"), 1);
      Close();
    }
  }
}

// The copy's files are in place, but a power cut could still bring back the damaged ones, so the restore fails; put
// back again, it keeps what it replaces as well.
TEST_F(DiskFaults, ARestoreWhoseFolderCannotBeSyncedFailsAndCanBeMadeAgain) {
  ASSERT_TRUE(Save("a", 1));
  WaitForTheDisk();
  ASSERT_TRUE(Save("a", 2));
  Close();
  const std::string online = Contents("online.db");
  const Backups backups(Directory());
  const BackupCopy copy = backups.Newest().value();
  {
    FailingDisk disk({Call::SyncFolder, Directory().string()});
    EXPECT_THAT([&] { backups.Restore(copy); },
                testing::ThrowsMessage<ServiceError>(HasSubstr("could not be put back: Input/output error")));
    EXPECT_EQ(disk.Failed(), 1);
  }
  backups.Restore(copy);
  EXPECT_EQ(Contents("online.db.replaced-1"), online);
  EXPECT_TRUE(fs::exists(PathOf("online.db.replaced-2")));
  Reopen();
  EXPECT_EQ(Saved("a"), 1);
}

// settings.json is made at the first start: a disk that fails it refuses the start as a disk that cannot be written,
// not as a file to mend, and leaves nothing half made.
TEST_F(DiskFaults, ASettingsFileThatTheDiskFailsToMakeRefusesTheStartAsADiskFault) {
  Close();
  for (const int error : {EIO, ENOSPC, EDQUOT}) {
    for (const Call call : {Call::Write, Call::Sync, Call::Rename}) {
      const Fault fault{call, "settings.json", 1, error};
      SCOPED_TRACE(fault.Name());
      fs::remove(PathOf("settings.json"));
      std::optional<StartRefusal::Reason> why;
      {
        FailingDisk disk(fault);
        try {
          LocalServices services(Directory());
        } catch (const StartRefusal& refusal) {
          why = refusal.Why;
        }
        EXPECT_EQ(disk.Failed(), 1);
      }
      // Where the rename fails, the file may still be put in place whole by a link.
      if (why || call != Call::Rename) {
        EXPECT_EQ(why, StartRefusal::Reason::ReadOnly);
        EXPECT_FALSE(fs::exists(PathOf("settings.json")));
      }
      EXPECT_THAT(FilesBeside("settings.json"), testing::IsEmpty());
    }
  }
  Reopen();
  EXPECT_TRUE(fs::exists(PathOf("settings.json")));
}

// A game that quits takes the journals of its files with it, and the next start makes them anew. A full disk that
// refuses to grow the index beside a journal refuses the start as a full disk, not as a damaged save that a backup
// would take the place of.
TEST_F(DiskFaults, AFullDiskThatRefusesTheJournalsOfAStartIsToldAsSuch) {
  ASSERT_TRUE(Save("a", 1));
  Close();
  for (const char* file : {"online.db-shm", "device.db-shm"}) {
    for (const int error : {ENOSPC, EDQUOT}) {
      const Fault fault{Call::Write, file, 1, error, true};
      SCOPED_TRACE(fault.Name());
      FailingDisk disk(fault);
      try {
        LocalServices services(Directory());
        ADD_FAILURE() << "the start was not refused";
      } catch (const StartRefusal& refusal) {
        EXPECT_EQ(refusal.Why, StartRefusal::Reason::ReadOnly);
        EXPECT_THAT(refusal.what(), HasSubstr(strerrordesc_np(error)));
      }
      EXPECT_GT(disk.Failed(), 0);
    }
  }
  Reopen();
  EXPECT_EQ(Saved("a"), 1);
}

// The last save of a run, as the game quits, has no pass after it to make it again: a commit or a checkpoint that the
// disk fails then is told, naming the file and the cause, and what an earlier pass saved is kept.
TEST_F(DiskFaults, ALastSaveThatTheDiskFailsAsTheGameQuitsIsTold) {
  const struct {
    Fault Fails;
    const char* Cause;
  } lasts[] = {
      {{Call::Write, "online.db", 1, ENOSPC, true}, "database or disk is full"},
      {{Call::Write, Directory().string(), 1, EROFS, true}, "disk I/O error"},
      // The commit holds in the journal, and its checkpoint fails.
      {{Call::Sync, "online.db", 1, EIO}, "the checkpoint failed: disk I/O error"},
  };
  std::int64_t number = 0;
  for (const auto& last : lasts) {
    SCOPED_TRACE(last.Fails.Name());
    Reopen();
    ASSERT_TRUE(Save("a", ++number));
    EXPECT_EQ(_services->FinishSaving(), std::nullopt);
    // The first pass of a start makes a backup beside it, whose copy of online.db would otherwise meet the fault.
    WaitForTheDisk();
    const std::int64_t saved = number;
    std::optional<std::string> told;
    {
      FailingDisk disk(last.Fails);
      Save("a", ++number);
      told = _services->FinishSaving();
      EXPECT_GT(disk.Failed(), 0);
    }
    ASSERT_TRUE(told);
    EXPECT_THAT(*told, testing::AllOf(testing::StartsWith(PathOf("online.db").string()), HasSubstr(last.Cause)));
    Reopen();
    EXPECT_THAT(Saved("a"), testing::AnyOf(saved, number));
  }
}

// window.txt is written as the game ends: a failure keeps the place that the last one wrote, and leaves nothing beside
// it.
TEST_F(DiskFaults, AFileThatTheDiskFailsToReplaceIsKeptAsItWas) {
  Write("window.txt", "size 800 600\n");
  for (const Call call : {Call::Write, Call::Sync, Call::Close, Call::Rename}) {
    const Fault fault{call, "window.txt", 1, ENOSPC};
    SCOPED_TRACE(fault.Name());
    {
      FailingDisk disk(fault);
      EXPECT_THROW(FileCalls::ReplaceFile(PathOf("window.txt"), "size 1024 768\n"), fs::filesystem_error);
      EXPECT_EQ(disk.Failed(), 1);
    }
    EXPECT_EQ(Contents("window.txt"), "size 800 600\n");
    EXPECT_THAT(FilesBeside("window.txt"), testing::IsEmpty());
  }
  FileCalls::ReplaceFile(PathOf("window.txt"), "size 1024 768\n");
  EXPECT_EQ(Contents("window.txt"), "size 1024 768\n");
}

// analytics.jsonl holds whole lines, each of them once, whatever the disk refuses: a line that it fails waits in
// memory with those after it, and a rotation that cannot rename the full file goes on writing into it.
TEST_F(DiskFaults, AReportFileThatTheDiskFailsLosesNoLineAndCutsNone) {
  // The game's own journal would write into the same file.
  Close();
  const fs::path path = PathOf("analytics.jsonl");
  const std::string padding(1000, 'x');
  int added = 0;
  const auto lines = [&] {
    std::vector<std::string> found;
    for (const char* file : {"analytics.1.jsonl", "analytics.jsonl"}) {
      std::istringstream stream(Contents(file));
      for (std::string line; std::getline(stream, line);) found.push_back(line);
    }
    return found;
  };
  const auto expectEveryLineWhole = [&](const char* when) {
    const std::vector<std::string> found = lines();
    ASSERT_EQ(std::ssize(found), added) << when;
    for (int i = 0; i < added; ++i) EXPECT_THAT(found[i], HasSubstr(fmt::format(R"("name":"line {}")", i))) << when;
  };
  EventJournal journal(path);
  const auto add = [&] { journal.Add("analytics", "event", fmt::format("line {}", added++), {{"padding", padding}}); };
  for (int i = 0; i < 10; ++i) add();

  const Fault faults[] = {{Call::Write, "analytics.jsonl", 1, ENOSPC},
                          {Call::Write, "analytics.jsonl", 2, EIO},
                          {Call::Write, "analytics.jsonl", 1, EROFS, true}};
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.Name());
    {
      FailingDisk disk(fault);
      for (int i = 0; i < 3; ++i) add();
      EXPECT_GT(disk.Failed(), 0);
    }
    add();
    expectEveryLineWhole("after the disk mends");
  }

  // A folder in the way of the rotated file.
  fs::create_directories(PathOf("analytics.1.jsonl/kept"));
  LogCapture log;
  for (int i = 0; i < 5000 && fs::file_size(path) < (4u << 20); ++i) add();
  add();
  EXPECT_THAT(log.Lines, Contains(HasSubstr("analytics.jsonl")));
  fs::remove_all(PathOf("analytics.1.jsonl"));
  std::vector<std::string> found;
  std::istringstream stream(Contents("analytics.jsonl"));
  for (std::string line; std::getline(stream, line);) found.push_back(line);
  EXPECT_EQ(std::ssize(found), added);
  add();
  expectEveryLineWhole("after the rotation");
  EXPECT_LT(fs::file_size(path), 4u << 10);
}

}  // namespace
}  // namespace Hearth::Platform
