#include "app/application.h"

#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/host/frame_loop.h"
#include "engine/locale/locale.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "gamedata/vode_loader.h"
#include "kernel/domain/application.h"
#include "kernel/domain/game_config.h"
#include "platform/device.h"
#include "platform/local/storage/backups.h"
#include "shell/view_registry.h"
#include "startup/view/game_manager.h"
#include "startup/view/screen_start_refusal.h"
#include "ui/assets/localization_utils.h"

namespace Hearth {

using namespace Game::Scripts;

const char* Application::Version() { return HEARTH_VERSION; }

Application::Application(LaunchOptions options) : _options(std::move(options)) {
  if (!Content::Exists("fonts.csv")) {
    throw Engine::MissingContent(Content::Missing());
  }
  VodeLoader::SetSource(Csv::FolderSource(Content::Root() / "tables"));
  // What a refusal names is then a path that the player can follow from anywhere.
  if (!_options.DataDirectory.empty()) _options.DataDirectory = std::filesystem::absolute(_options.DataDirectory);
  OpenFolder();
}

void Application::OpenFolder() {
  try {
    _services = std::make_unique<Platform::LocalServices>(_options.DataDirectory);
  } catch (const Platform::StartRefusal& refusal) {
    _refusal = refusal;
    // The folder's game.log is the other game's.
    if (refusal.Why == Platform::StartRefusal::Reason::InUse) return;
    try {
      _refusedFolder.emplace(_options.DataDirectory);
    } catch (const Platform::ServiceError& failure) {
      // A folder that cannot even be locked has nothing to put back into.
      Engine::Log::Warning("{}", failure.what());
      return;
    }
    // The folder closed again as it refused to open, and its log with it.
    const Platform::LocalServices::LogFile log(_options.DataDirectory);
    Engine::Log::Error("The game cannot start: {}", refusal.what());
  }
}

Platform::LocalServices& Application::Services() {
  if (!_services) {
    throw Platform::ServiceError(fmt::format("The game did not start: {}", _refusal ? _refusal->what() : "no folder"));
  }
  return *_services;
}

void Application::Start() {
  _isRunning = true;
  Singleton::Of<GameConfig>().isDevelopment = _options.IsDevelopment;
  Locale::SetDeviceLanguage(_options.Language);
  if (_refusal) return ShowRefusal();
  // One left from before this run is not this run's.
  Platform::TakeStartRefusal();
  _services->OpenUrl = OpenUrl;
  _services->Provide();
  RegisterViews();

  auto& device = Singleton::Of<Platform::Device>();
  device.AvoidShellCrash();
  device.ReportFullyDrawn();
  GameManager::Instance();
}

void Application::ShowRefusal() {
  RegisterViews();
  const auto remembered = Platform::RememberedLanguage(_options.DataDirectory);
  const auto locales = LocalizationUtils::AvailableLocales();
  const auto chosen = std::ranges::find(locales, remembered.value_or(""), &GameLocale::Name);
  chosen == locales.end() ? LocalizationUtils::AutoDetectLocale() : LocalizationUtils::ChangeLocale(*chosen);

  using Reason = Platform::StartRefusal::Reason;
  if (!_refusal) return;
  const Platform::StartRefusal& refusal = *_refusal;
  std::optional<Engine::DateTime> backupTime;
  Platform::StartRefusal shown = refusal;
  if (refusal.Why == Reason::Damaged || refusal.Why == Reason::DamagedSave) {
    const Platform::Backups backups(_options.DataDirectory);
    if (const auto newest = backups.Newest()) backupTime = newest->Time;
    // A copy that the player may not read, as one that a run as root made, is kept: the player is told which and why,
    // so that it can be made theirs again and put back.
    for (const std::string& line : backups.Unreadable()) {
      shown = Platform::StartRefusal(shown.Why, shown.Path, fmt::format("{}. {}", shown.Detail, line));
    }
  }
  auto& screen = Templates::Instantiate<ScreenStartRefusal>(ScreenStartRefusal::Address, Scene::Root());
  screen.Show(shown, backupTime);
  screen.OnClose = [] { Engine::RequestQuit(); };
  screen.OnOpenBackup = [this] { _isBackupChosen = true; };
}

void Application::Reopen(const std::function<void()>& whileClosed) {
  Quit();
  _services.reset();
  _refusal.reset();
  _refusedDetail.reset();
  _refusedFolder.reset();
  if (whileClosed) whileClosed();
  OpenFolder();
  Start();
}

void Application::AfterFrames() {
  if (!_refusal && _isRunning) {
    if (auto found = Platform::TakeStartRefusal()) {
      // Without the quit handler, so that nothing is saved over what is damaged.
      Stop();
      _refusal = std::move(found);
      _refusedDetail.reset();
      _isRefusedWhileRunning = true;
      Start();
    }
  }
  if (!std::exchange(_isBackupChosen, false)) return;
  // The refusal stays shown until the copy has been put back.
  _isRefusedWhileRunning = false;
  Stop();
  _services.reset();
  const Platform::Backups backups(_options.DataDirectory);
  // The folder is closed, so game.log is open for the restore alone: it says which copy was put back, or why none.
  std::optional<Platform::LocalServices::LogFile> log;
  try {
    if (!_refusedFolder) _refusedFolder.emplace(_options.DataDirectory);
    log.emplace(_options.DataDirectory);
    const auto newest = backups.Newest();
    if (!newest) throw Platform::ServiceError("There is no backup to put back");
    backups.Restore(*newest);
    // The folder opens its own.
    log.reset();
    _refusal.reset();
    _refusedDetail.reset();
    _refusedFolder.reset();
    OpenFolder();
  } catch (const Platform::ServiceError& failure) {
    // The refusal stays, and tells the player both why the save was refused and why the copy is not back.
    Engine::Log::Error("{}", failure.what());
    if (_refusal) {
      if (!_refusedDetail) _refusedDetail = _refusal->Detail;
      _refusal =
          Platform::StartRefusal(_refusal->Why, _refusal->Path, fmt::format("{}. {}", *_refusedDetail, failure.what()));
    }
  }
  Start();
}

void Application::SetPaused(bool isPaused) {
  if (!_refusal) GameManager::Instance().OnApplicationPause(isPaused);
}

void Application::SetFocused(bool hasFocus) {
  if (!_refusal) GameManager::Instance().OnApplicationFocus(hasFocus);
}

void Application::Quit() {
  _unsavedReason.reset();
  if (!_refusal && _isRunning) {
    GameManager::Instance().QuitHandler();
    // No pass comes after this one to make it again, so a disk that fails it is told here, or never.
    if (auto failure = _services->FinishSaving()) {
      _unsavedReason =
          fmt::format("The game could not save as it quit, and the last of what was played may be lost: {}", *failure);
      Engine::Log::Error("{}", *_unsavedReason);
    }
  }
  Stop();
}

void Application::Stop() {
  if (std::exchange(_isRefusedWhileRunning, false)) {
    _refusal.reset();
    _refusedDetail.reset();
  }
  _isRunning = false;
  HearthJournalApplication::MarkQuitting();
  Singleton::Reset();
}

}  // namespace Hearth
