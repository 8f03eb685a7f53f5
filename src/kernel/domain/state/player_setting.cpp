#include "kernel/domain/state/player_setting.h"

#include "foundation/json/fields.h"
#include "foundation/prelude.h"
#include "platform/device.h"

namespace Com::Orvan::Vode {
namespace {

constexpr auto LanguageKey = "language";
constexpr auto MusicKey = "music";
constexpr auto SoundKey = "sound";
constexpr auto NotificationKey = "nofitication";  // Stored under this spelling.
constexpr auto AuthMethodKey = "auth_method";
constexpr auto GemWarningKey = "gem_warning";

}  // namespace

PlayerSetting& PlayerSetting::Current() {
  if (!Singleton::Find<PlayerSetting>()) Singleton::Of<PlayerSetting>().LoadSettings();
  return Singleton::Of<PlayerSetting>();
}

void PlayerSetting::Describe(Fields& field) {
  field(Language, Fields::None, "0");
  field(IsSoundOn, Fields::None, "1");
  field(IsMusicOn, Fields::None, "2");
  field(IsNotification, Fields::None, "3");
  field(AuthMethod, Fields::None, "4");
  field(IsDisableGemWarning, Fields::None, "5");
}

void PlayerSetting::LoadSettings() {
  const auto& preferences = Singleton::Of<Platform::Preferences>();
  const PlayerSetting defaults;
  Language = preferences.GetString(LanguageKey, defaults.Language);
  IsMusicOn = preferences.GetBool(MusicKey, defaults.IsMusicOn);
  IsSoundOn = preferences.GetBool(SoundKey, defaults.IsSoundOn);
  IsNotification = preferences.GetBool(NotificationKey, defaults.IsNotification);
  AuthMethod = preferences.GetInt(AuthMethodKey, defaults.AuthMethod);
  IsDisableGemWarning = preferences.GetBool(GemWarningKey, defaults.IsDisableGemWarning);
}

// The settings are the device's own, no part of the save. A full or read-only disk that refuses them stops none of
// the steps that changed them, such as a login; the save's status tells the player of the disk.
void PlayerSetting::SaveSettings() const {
  Log::Guard([this] {
    auto& preferences = Singleton::Of<Platform::Preferences>();
    preferences.SetString(LanguageKey, Language);
    preferences.SetBool(MusicKey, IsMusicOn);
    preferences.SetBool(SoundKey, IsSoundOn);
    preferences.SetBool(NotificationKey, IsNotification);
    preferences.SetInt(AuthMethodKey, AuthMethod);
    preferences.SetBool(GemWarningKey, IsDisableGemWarning);
    preferences.Flush();
  });
}

}  // namespace Com::Orvan::Vode
