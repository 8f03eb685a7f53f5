#include "app/application.h"

#include "engine/core/content.h"
#include "engine/locale/locale.h"
#include "foundation/signals.h"
#include "gamedata/vode_loader.h"
#include "startup/domain/application.h"
#include "startup/domain/game_config.h"
#include "ui/assets/localization_utils.h"
#include "ui/view_registry.h"

namespace Hearth {

using namespace Game::Scripts;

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
  LocalizationUtils::AutoDetectLocale();
  RegisterViews();
}

void Application::SetPaused(bool isPaused) { VodeMessenger::Publish(Signals::ApplicationPause, isPaused); }

void Application::Quit() { Stop(); }

void Application::Stop() {
  HearthJournalApplication::MarkQuitting();
  Singleton::Reset();
}

}  // namespace Hearth
