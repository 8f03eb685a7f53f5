#include "platform/local/local_services.h"

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "platform/local/local_adverts.h"
#include "platform/local/local_cloud.h"
#include "platform/local/local_device.h"
#include "platform/local/local_reporting.h"
#include "platform/local/local_sign_in.h"
#include "platform/local/local_store.h"

namespace Hearth::Platform {

LocalServices::LocalServices(const std::filesystem::path& directory)
    : _lock(directory),
      Folder(directory),
      Documents(Folder),
      Journal(Folder.PathOf("analytics.jsonl")),
      AppVersion(HEARTH_VERSION) {
  if (!directory.empty()) Engine::Log::SetFile(Folder.PathOf("game.log"));
}

LocalServices::~LocalServices() {
  if (!Folder.Directory.empty()) Engine::Log::SetFile({});
}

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
  ProvideReportingServices(*this);
}

std::optional<std::string> LocalServices::FinishSaving() {
  std::optional<std::string> failure = std::exchange(CommitFailure, std::nullopt);
  // A commit that held lives in a journal until its checkpoint has moved it into the file.
  for (Database* database : {&Folder.Online, &Folder.OnDevice, StoreLedger ? &*StoreLedger : nullptr}) {
    if (!database) continue;
    std::optional<std::string> refused = database->CheckpointFailure();
    if (!failure) failure = std::move(refused);
  }
  return failure;
}

}  // namespace Hearth::Platform
