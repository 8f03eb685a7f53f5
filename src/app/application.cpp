#include "app/application.h"

#include "engine/core/content.h"
#include "engine/locale/locale.h"
#include "gamedata/vode_loader.h"
#include "platform/device.h"
#include "startup/domain/application.h"
#include "startup/domain/game_config.h"
#include "startup/view/game_manager.h"
#include "ui/view_registry.h"

namespace Hearth {

using namespace Game::Scripts;

const char* Application::Version() { return HEARTH_VERSION; }

Application::Application(LaunchOptions options) : Services(options.DataDirectory), _options(std::move(options)) {
  if (!Content::Exists("fonts.csv")) {
    throw ContentError(fmt::format("There is no content in {}; scripts/build makes it", Content::Root().string()));
  }
  VodeLoader::SetSource(Csv::FolderSource(Content::Root() / "tables"));
}

void Application::Start() {
  Services.Provide();
  Singleton::Of<GameConfig>().isDevelopment = _options.IsDevelopment;
  Locale::SetDeviceLanguage(_options.Language);
  RegisterViews();

  auto& device = Singleton::Of<Platform::Device>();
  device.AvoidShellCrash();
  device.ReportFullyDrawn();
  GameManager::Instance();
}

void Application::SetPaused(bool isPaused) { GameManager::Instance().OnApplicationPause(isPaused); }

void Application::SetFocused(bool hasFocus) { GameManager::Instance().OnApplicationFocus(hasFocus); }

void Application::Quit() {
  GameManager::Instance().QuitHandler();
  Stop();
}

void Application::Stop() {
  HearthJournalApplication::MarkQuitting();
  Singleton::Reset();
}

}  // namespace Hearth
