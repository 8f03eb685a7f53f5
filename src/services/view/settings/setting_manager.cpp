/*
 * Carries the stored settings over to the audio manager and the localization; the music and sound
 * switches are set before the first track is requested.
 */
#include "services/view/settings/setting_manager.h"

#include "kernel/domain/state/player_setting.h"
#include "ui/assets/audio_manager.h"
#include "ui/assets/localization_utils.h"

namespace Game::Scripts::Manager {

constexpr int StartUpMusic = 0;

void SettingManager::LoadSettings() { PlayerSetting::Current(); }

void SettingManager::SetupAudio() {
  AudioManager& audio = AudioManager::Current();
  audio.TurnOnMusic(PlayerSetting::Current().IsMusicOn);
  audio.TurnOnSound(PlayerSetting::Current().IsSoundOn);
  audio.PlayMusic(StartUpMusic);
}

void SettingManager::SetupLanguage() {
  for (const GameLocale& locale : LocalizationUtils::AvailableLocales()) {
    // Returning here stops at the first match and keeps the detection below from replacing the
    // stored choice.
    if (locale.Name == PlayerSetting::Current().Language) return LocalizationUtils::ChangeLocale(locale);
  }
  LocalizationUtils::AutoDetectLocale();
}

}  // namespace Game::Scripts::Manager
