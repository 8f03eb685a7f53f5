#include "platform/local/local_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/time/clocks.h"
#include "platform/local/local_adverts.h"
#include "platform/local/local_cloud.h"
#include "platform/local/local_device.h"
#include "platform/local/local_reporting.h"
#include "platform/local/local_sign_in.h"
#include "platform/local/local_store.h"
#include "platform/save_copies.h"
#include "platform/start_refusal.h"

namespace Hearth::Platform {
namespace {

class LocalSaveCopies final : public SaveCopies {
 public:
  explicit LocalSaveCopies(Backups& copies) : _copies(copies) {}
  std::optional<std::string> Failure() override { return _copies.Failing(); }

 private:
  Backups& _copies;
};

bool IsSaveMissing(const std::filesystem::path& directory) {
  std::error_code error;
  return !directory.empty() &&
         !std::filesystem::exists(std::filesystem::symlink_status(directory / "online.db", error));
}

}  // namespace

// The lock has made the folder. A new log is made readable by its owner alone before anything is written to it, and
// without following a link in its place.
LocalServices::LogFile::LogFile(const std::filesystem::path& directory) : IsInFolder(!directory.empty()) {
  if (!IsInFolder) return;
  const std::filesystem::path path = directory / "game.log";
  if (const int handle = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR); handle >= 0) {
    close(handle);
  }
  Engine::Log::SetFile(path);
}

LocalServices::LogFile::~LogFile() {
  if (IsInFolder) Engine::Log::SetFile({});
}

LocalServices::LocalServices(const std::filesystem::path& directory)
    : _lock(directory),
      _logFile(directory),
      _isNewSave(IsSaveMissing(directory)),
      Folder(directory),
      Documents(Folder),
      Journal(Folder.PathOf("analytics.jsonl")),
      AppVersion(HEARTH_VERSION) {
  SetRefusedFolder(directory);
  // The store says why, as it connects, and tries again; the game plays on without it.
  try {
    LocalStore::OpenLedger(*this, _isNewSave);
  } catch (const std::exception&) {
  }
}

LocalServices::~LocalServices() { SetRefusedFolder({}); }

void LocalServices::Provide() {
  using Engine::Singleton;
  Singleton::Lend<ServiceSettings>(Folder.Settings.Services);
  Singleton::Provide<Device>(std::make_unique<LocalDevice>(*this));
  Singleton::Provide<Preferences>(std::make_unique<LocalPreferences>(Folder.OnDevice));
  Singleton::Provide<DeviceFiles>(std::make_unique<LocalDeviceFiles>(Folder.OnDevice));
  Singleton::Provide<Notifications>(std::make_unique<LocalNotifications>(Folder.OnDevice));
  Singleton::Provide<CloudConnection>(std::make_unique<LocalCloudConnection>(*this));
  Singleton::Provide<DocumentStore>(std::make_unique<LocalDocumentStore>(*this));
  Singleton::Provide<RemoteConfig>(std::make_unique<LocalRemoteConfig>(*this));
  Singleton::Provide<HttpClient>(std::make_unique<RoutingHttpClient>(*this));
  Singleton::Provide<SignInService>(std::make_unique<LocalSignIn>(*this));
  Singleton::Provide<Store>(std::make_unique<LocalStore>(*this));
  Singleton::Provide<Adverts>(std::make_unique<LocalAdverts>(*this));
  Singleton::Provide<SaveCopies>(std::make_unique<LocalSaveCopies>(Folder.Copies));
  ProvideReportingServices(*this);
}

std::optional<std::string> LocalServices::FinishSaving() {
  std::optional<std::string> failure = std::exchange(CommitFailure, std::nullopt);
  // A backup is no save: one that fails is logged, and the game quits as it would.
  Folder.Copies.Finish(Folder.Online, Folder.OnDevice, Engine::WallClock::Now());
  // A commit that held lives in a journal until its checkpoint has moved it into the file.
  for (Database* database : {&Folder.Online, &Folder.OnDevice, StoreLedger ? &*StoreLedger : nullptr}) {
    if (!database) continue;
    std::optional<std::string> refused = database->CheckpointFailure();
    if (!failure) failure = std::move(refused);
  }
  return failure;
}

}  // namespace Hearth::Platform
