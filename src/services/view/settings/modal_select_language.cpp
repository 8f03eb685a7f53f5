/*
 * Builds a button for each available locale and applies a tap at once: the locale is switched,
 * stored in the player's settings and saved. Closing leads back to the settings.
 */
#include "services/view/settings/modal_select_language.h"

#include "kernel/domain/state/player.h"
#include "services/view/settings/button_language_option.h"
#include "ui/view.h"

namespace Game::Scripts {

void ModalSelectLanguage::Bind(Binder& bind) { bind(optionAnchor, "options"); }

void ModalSelectLanguage::Initialize(const Arguments&) {
  _hidesPlayerInfo = true;
  for (const GameLocale& locale : LocalizationUtils::AvailableLocales()) {
    // The closure copies the locale, as the loop's reference is not to be relied on at the time of
    // a tap.
    _options.emplace_back(Templates::Instantiate<ButtonLanguageOption>("button_language_option", *optionAnchor))
        ->Init(locale, [this, locale] { OnSelectLocale(locale); });
  }
}

void ModalSelectLanguage::OnClickClose() { UiExtension::PopThenPushModal(ModalKeys::Setting, this).Forget(); }

void ModalSelectLanguage::OnSelectLocale(const GameLocale& locale) {
  if (locale == LocalizationUtils::SelectedLocale()) return;
  LocalizationUtils::ChangeLocale(locale);
  Player::Setting().Language = locale.Name;
  Player::Setting().SaveSettings();
  // Refresh reads the selected locale, so it has to follow ChangeLocale.
  for (const auto& option : _options) option->Refresh();
}

}  // namespace Game::Scripts
