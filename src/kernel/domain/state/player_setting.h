// The settings that belong to the device rather than to an account. They are never sent to the cloud.
#pragma once

#include <string>

namespace Com::Orvan::Vode {

class Fields;

namespace NotificationUtils {
constexpr bool GetNotificationDefaultSetting() { return true; }
}  // namespace NotificationUtils

struct PlayerSetting {
  static constexpr int DefaultAuthMethod = 15;

  // The one record of this run, read from the device on first use.
  static PlayerSetting& Current();

  void LoadSettings();
  void SaveSettings() const;
  // A device form only; the settings themselves are stored as preferences.
  void Describe(Fields& field);

  std::string Language = "en";
  bool IsSoundOn = true;
  bool IsMusicOn = true;
  bool IsNotification = NotificationUtils::GetNotificationDefaultSetting();
  // The login method that last succeeded.
  int AuthMethod = DefaultAuthMethod;
  bool IsDisableGemWarning = false;
};

}  // namespace Com::Orvan::Vode
