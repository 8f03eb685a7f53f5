// The fixture of the tests of what a damaged, lost or copied file in the data folder does to a save: a folder of
// the local services, opened anew as a start opens it, with saves of a number under an id.
#pragma once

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
#include "platform/save_copies.h"
#include "platform/sign_in.h"
#include "platform/start_refusal.h"
#include "support/services_fixture.h"

namespace Hearth::Platform::StorageTests {

namespace fs = std::filesystem;
using namespace Engine;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;

// A file that even its owner cannot remove, or no longer so: immutable where the system lets the test make it so, as
// for root, or in a folder that may not be written. Whether it is so.
inline bool Unremovable(const fs::path& file, bool isSo) {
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

  // Plays on the folder in a process of its own, which is killed once `play` has returned, and opens the folder anew
  // once `then` has.
  void PlayAndKill(const std::function<void()>& play, const std::function<void()>& then = [] {}) {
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
    then();
    Reopen();
  }

  // The files of the folder that are there, as `cp -a` copies them.
  std::map<std::string, std::string> Copy() {
    std::map<std::string, std::string> copy;
    for (const char* file : {"online.db", "device.db"}) {
      for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(PathOf(std::string(file) + suffix)))
          copy[std::string(file) + suffix] = Contents(file + std::string(suffix));
      }
    }
    return copy;
  }
  // Written over the folder's files in place, as `cp` writes a copy.
  void WriteOver(const std::map<std::string, std::string>& copy) {
    for (const auto& [file, contents] : copy) Write(file, contents);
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

}  // namespace Hearth::Platform::StorageTests
