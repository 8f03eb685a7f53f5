/*
 * Writes, reads and queries documents through the store, and checks what is still there after a
 * quit, a failure, time offline or a kill. The helpers build a batch for the collection "things"
 * and commit it, and the checks read it back through the store or by SQL from online.db. State is
 * shared through _services: Reopen opens the folder anew, Close lets go of it, and Switches makes
 * the services fail, lag or go offline. The Folder tests turn to the files themselves: keys,
 * permissions, refused starts and the analytics journal.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/device.h"
#include "platform/service_error.h"
#include "support/services_fixture.h"

namespace Hearth::Platform {
namespace {

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Documents : public Testing::ServicesFixture {
 protected:
  // Looked up on each call, so that no reference to a store is held across a Reopen.
  static DocumentStore& Store() { return Singleton::Of<DocumentStore>(); }

  // The task is handed back unawaited: a test awaits it to see a failure, or drops it and relies
  // on a later Get finding the commit.
  static Task<> Replace(const std::string& id, Value::Map document) {
    WriteBatch batch;
    batch.Replace({"things", id}, std::move(document));
    return Store().Commit(batch);
  }
  static Task<> Update(const std::string& id, Value::Map fields) {
    WriteBatch batch;
    batch.Update({"things", id}, std::move(fields));
    return Store().Commit(batch);
  }
  // A failed read throws out of Await, while a missing document comes back with Exists false.
  static DocumentSnapshot Get(const std::string& id) { return Await(Store().Get({"things", id})); }
  // Keeps the order that Find gives, so ElementsAre on the result checks the sorting too.
  static std::vector<std::string> Ids(const Query& query) {
    std::vector<std::string> ids;
    for (const auto& document : Await(Store().Find(query))) ids.push_back(document.Id);
    return ids;
  }
};

TEST_F(Documents, KeepEveryTypeAndOrderThroughAQuitRightAfterTheCommit) {
  // Values that a plain JSON text would blur: the smallest int64, a 2.0 that could return as the
  // integer 2, an infinity that JSON has no number for, a text in the form of a time, and a map
  // whose key is $time.
  const Value::Map document = {
      {"z", nullptr},         {"big", std::numeric_limits<int64_t>::min()},
      {"whole double", 2.0},  {"endless", -std::numeric_limits<double>::infinity()},
      {"flag", true},         {"looks like a time", "2026-03-02T09:00:00Z"},
      {"time", ZeroDateTime}, {"list", Value::Array{StartTime + 1ms, Value::Map{{"$time", 5}}}}};
  Reopen();
  // The quit comes while the commit is still pending. The quote and the dashes in the id would
  // break an SQL statement that had the id pasted into it.
  EXPECT_FALSE(Replace("it's; --", document).IsCompleted());
  Reopen();
  EXPECT_EQ(Get("it's; --").Data, Value(document));
}

TEST_F(Documents, MissingIsNotFailed) {
  EXPECT_FALSE(Get("a").Exists);
  // Fails one read only: the Get after the failed write below succeeds again.
  _services->Switches.FailNext(Service::DocumentReads);
  EXPECT_THROW(Get("a"), ServiceError);

  _services->Switches.FailNext(Service::DocumentWrites);
  EXPECT_THROW(Await(Replace("a", {{"n", 1}})), ServiceError);
  EXPECT_FALSE(Get("a").Exists);

  // With a delay of 2, a run of 1.9 ends just before the answer is due.
  _services->Switches.SetDelay(Service::DocumentReads, 2);
  const auto slow = Store().Get({"things", "a"});
  Scheduler::Run(1.9);
  EXPECT_FALSE(slow.IsCompleted());
}

TEST_F(Documents, UpdateReplacesOneEntryAndCreatesNoDocument) {
  Replace("board", {{"ranks", Value::Map{{"ann", Value::Map{{"old", 1}}}, {"bob", 2}}}});
  // The dot leads into the map "ranks". The entry "ann" is replaced whole, so "old" goes rather
  // than being merged with "new", and "bob" stays.
  Update("board", {{"ranks.ann", Value::Map{{"new", 3}}}});
  Update("absent", {{"ranks.ann", 1}});
  EXPECT_EQ(Get("board").Data.At("ranks"), Value(Value::Map{{"ann", Value::Map{{"new", 3}}}, {"bob", 2}}));
  EXPECT_FALSE(Get("absent").Exists);
}

TEST_F(Documents, QueriesFilterByTypeAndValueInIdOrder) {
  // Saved in the order d, a, c, b, so that the order of insertion cannot pass for the order of
  // ids.
  Replace("d", {{"kind", "x"}, {"at", StartTime + 1ms}});
  Replace("a", {{"kind", "x"}, {"at", StartTime}});
  // A text in the form of a later time, which must not pass a filter on times.
  Replace("c", {{"kind", "x"}, {"at", "2099-01-01T00:00:00Z"}});
  Replace("b", {{"at", StartTime + 1h}});
  const Query ofKind = Query{"things"}.WhereEqualTo("kind", "x");
  EXPECT_THAT(Ids(ofKind), ElementsAre("a", "c", "d"));
  // Narrows the first filter. "a" lies exactly at StartTime and drops out, as the comparison is
  // strict; "d" is 1 ms later.
  EXPECT_THAT(Ids(ofKind.WhereLaterThan("at", StartTime)), ElementsAre("d"));
}

// Its filter cannot be tested, so a query that does not pass over it fails whatever it asks.
TEST_F(Documents, ADocumentWhoseTextIsDamagedFailsAQueryOrIsPassedOverAndKept) {
  Reopen();
  Replace("a", {{"kind", "x"}});
  Replace("c", {{"kind", "y"}});
  constexpr auto Damaged = R"({"kind":"x",)";
  // Written by SQL, past the store, to get a text that breaks off after its first entry.
  _services->Folder.Online.Execute("INSERT INTO documents VALUES('things', 'b', ?)", {Damaged});
  for (const Query& query : {Query{"things"}, Query{"things"}.WhereEqualTo("kind", "y")}) {
    try {
      // Caught by hand rather than with EXPECT_THROW, so that the message can be checked for the
      // document's name.
      Ids(query);
      ADD_FAILURE() << "the query did not fail";
    } catch (const DamagedDocument& failure) {
      EXPECT_THAT(failure.what(), HasSubstr("things/b"));
    }
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  EXPECT_THAT(Ids(Query{"things"}.PassingOverDamaged()), ElementsAre("a", "c"));
  EXPECT_THAT(Ids(Query{"things"}.WhereEqualTo("kind", "x").PassingOverDamaged()), ElementsAre("a"));
  // A query of another collection does not meet the damaged document, so the two errors below come
  // from the two queries before it.
  EXPECT_THAT(Ids(Query{"others"}.PassingOverDamaged()), testing::IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("things/b"), HasSubstr("things/b")));
  EXPECT_THROW(Get("b"), DamagedDocument);
  Reopen();
  // Passing over the document neither removed nor rewrote its text.
  EXPECT_EQ(_services->Folder.Online.SelectOne("SELECT body FROM documents WHERE id = 'b'"), Damaged);
}

TEST_F(Documents, OfflineWritesAreAppliedInOrderAfterARestartAndBeforeLaterOnes) {
  Reopen();
  _services->Switches.IsOffline = true;
  // Completes though the services are offline: the write is kept for later, and the server has no
  // document yet.
  Await(Replace("a", {{"first", StartTime}, {"last", 1}}));
  Await(Update("a", {{"last", 2}}));
  Await(Replace("b", {{"last", 1}}));
  EXPECT_THROW(Get("a"), ServiceError);
  EXPECT_FALSE(_services->Documents.Read({"things", "a"}));

  Reopen();
  // Sent after the kept write of "b", which holds 1. Were the kept one applied last, "b" would end
  // at 1.
  Replace("b", {{"last", 2}});
  // Needs the Replace before the Update: the other way round, the Update would find no document
  // and "last" would be 1.
  EXPECT_EQ(Get("a").Data, Value(Value::Map{{"first", StartTime}, {"last", 2}}));
  EXPECT_EQ(Get("b").Data.At("last"), Value(2));
}

TEST_F(Documents, AKilledProcessLeavesEachBatchWholeOrAbsent) {
  constexpr int DocumentsPerBatch = 9;
  const auto directory = Directory();
  for (int round = 0; round < 8; ++round) {
    // The child has to open the folder itself, and a second game on an open folder is refused.
    Close();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      LocalServices services(directory);
      // Each round counts from its own million, round 3 from 3,000,000, so a serial found later
      // tells which round wrote it.
      for (int serial = round * 1'000'000;; ++serial) {
        WriteBatch batch;
        for (int i = 0; i < DocumentsPerBatch; ++i) {
          batch.Replace({"things", std::to_string(i)},
                        Value::Map{{"serial", serial}, {"bulk", std::string(8000, 'x')}});
        }
        services.Documents.Commit(batch);
        // True at the round's first commit: closing the pipe tells the parent that one whole batch
        // is in.
        if (serial % 1'000'000 == 0) close(ready[1]);
      }
    }
    // While the parent held this end open, its read below would wait forever. Nothing is written
    // to the pipe; the read returns 0 once the child has closed its end too.
    close(ready[1]);
    char ignored = 0;
    ASSERT_EQ(read(ready[0], &ignored, 1), 0);
    close(ready[0]);
    // From 0 to 21 ms, so that the kills fall at different points of a commit.
    std::this_thread::sleep_for(3ms * round);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Reopen();
    EXPECT_EQ(_services->Folder.Online.SelectOne("PRAGMA integrity_check"), "ok");
    const Value serial = Get("0").Data.At("serial");
    EXPECT_GE(serial.AsInteger(), round * 1'000'000);
    // Document "0" gives the serial, and the other eight must carry the same one. A batch cut in
    // two would give fewer than nine.
    EXPECT_EQ(Ids(Query{"things"}.WhereEqualTo("serial", serial)).size(), DocumentsPerBatch);
  }
}

using Folder = Testing::ServicesFixture;

TEST_F(Folder, KeepsPrivateKeysOfItsOwnAndThePreferences) {
  // Read before the first Reopen, which must bring a different key; the second Reopen must bring
  // the same key back.
  const std::string otherInstallsKey = _services->Folder.Settings.Services.GiftCode.SecretKey;
  Reopen();
  const std::string key = _services->Folder.Settings.Services.GiftCode.SecretKey;
  const std::string deviceId = Singleton::Of<Device>().Info().Id;
  Singleton::Of<Preferences>().SetInt("volume", -3);
  EXPECT_NE(key, otherInstallsKey);
  using std::filesystem::perms;
  EXPECT_EQ(status(Directory() / "settings.json").permissions(), perms::owner_read | perms::owner_write);

  Reopen();
  EXPECT_EQ(_services->Folder.Settings.Services.GiftCode.SecretKey, key);
  EXPECT_EQ(Singleton::Of<Device>().Info().Id, deviceId);
  EXPECT_EQ(Singleton::Of<Preferences>().GetInt("volume"), -3);
}

TEST_F(Folder, RefusesASecondGameButNotAnOperator) {
  Reopen();
  EXPECT_THAT(Refusal(), HasSubstr("another game"));
  // Opening the data folder alone, as an operator's tool does, works while the game has it open.
  EXPECT_NO_THROW(DataFolder{Directory()});
}

TEST_F(Folder, ReportsADamagedOrNewerFileAndLeavesItUntouched) {
  Reopen();
  Close();
  // Put back after each case: a folder that keeps its device.db is refused without its save.
  const std::string sound = Contents("online.db");
  Reopen();
  _services->Folder.Online.Execute("PRAGMA user_version = 99");
  Close();
  const std::string newer = Contents("online.db");
  // Counts as cut only while device.db is longer than 6000 bytes.
  const std::string cutShort = Contents("device.db").substr(0, 6000);
  // "hush" stands where a secret could be, and no refusal may repeat it. The last number is one
  // past what an unsigned 64-bit integer can hold halved: 2^64 - 1, too large for int64.
  const std::pair<const char*, std::string> cases[] = {
      {"online.db", newer},
      {"online.db", std::string(5000, '?')},
      {"device.db", cutShort},
      {"settings.json", R"({"version": 1, "sdk": {"mediation_key": "hush)"},
      {"settings.json", R"({"version": 2})"},
      {"settings.json", R"([])"},
      {"settings.json", R"({"version": 1, "backend": {"ranking": {"hosts": [{"host": "hush", "port": 0}]}}})"},
      {"settings.json", R"({"version": 1, "backend": "hush"})"},
      {"settings.json", R"({"version": 1, "backend": {"gift_code": ["hush"]}})"},
      {"settings.json", R"({"version": 1, "remote_config": {"hush": 18446744073709551615}})"},
  };
  for (const auto& [file, contents] : cases) {
    std::ofstream(Directory() / file, std::ios::binary) << contents;
    EXPECT_THAT(Refusal(), AllOf(HasSubstr((Directory() / file).string()), Not(HasSubstr("hush"))));
    // Compared inside EXPECT_TRUE, so that a mismatch does not print whole database files.
    EXPECT_TRUE(Contents(file) == contents) << file;
    remove(Directory() / file);
    if (std::string_view(file) == "online.db") {
      // SQLite would take a journal left here for that of the file put back next.
      for (const char* journal : {"online.db-wal", "online.db-shm"}) remove(Directory() / journal);
      std::ofstream(Directory() / file, std::ios::binary) << sound;
    }
  }
}

TEST_F(Folder, JournalsAnalyticsWithTypesInOrderAndWithoutKeys) {
  Reopen();
  Singleton::Of<Attribution>().Initialize("hush", "app");
  // "z" stays before "a", 1 and 1.0 stay apart, and the line break in the text is escaped, so that
  // the event remains one line of the file.
  Singleton::Of<Analytics>().LogEvent("earn", {{"z", int64_t{1}}, {"a", 1.0}, {"text", "{}\n"}, {"none", {}}});
  EXPECT_THAT(Contents("analytics.jsonl"),
              AllOf(Not(HasSubstr("hush")),
                    testing::EndsWith(R"({"time":"2026-03-02T09:00:00Z","service":"analytics","kind":"event",)"
                                      R"("name":"earn","parameters":{"z":1,"a":1.0,"text":"{}\n","none":null}})"
                                      "\n")));
}

}  // namespace
}  // namespace Hearth::Platform
