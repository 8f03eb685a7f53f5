/*
 * Shows a locale as a picture button and ticks it while that locale is selected.
 */
#include "services/view/settings/button_language_option.h"

#include "kernel/domain/state/player.h"
#include "ui/view.h"

namespace Game::Scripts {

void ButtonLanguageOption::Bind(Binder& bind) {
  bind(button);
  bind(tick, "tick");
  bind(languageImage, "language");
}

void ButtonLanguageOption::Init(GameLocale locale, Callback onClick) {
  _locale = std::move(locale);
  // The node's name is also the key of its picture: the code "fr" gives "language_fr".
  GetNode().Name = "language_" + _locale.Code;
  languageImage->SetSprite(SpriteUtils::GetIconLanguageName(GetNode().Name));
  AddListener(button, this, std::move(onClick));
  Refresh();
}

}  // namespace Game::Scripts
