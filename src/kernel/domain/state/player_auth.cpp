/*
 * Keeps the account record: its defaults, its saved form, and the changes at registration and
 * login. Both OnRegister and OnLogin refresh the device and location details through
 * SetCommonInfo, then or first setting what is their own.
 */
#include "kernel/domain/state/player_auth.h"

#include "foundation/json/fields.h"
#include "kernel/base/time/time_manager.h"
#include "platform/device.h"

namespace Com::Orvan::Vode {

// LoginTime copies RegisterTime, which works because RegisterTime is declared first and so is
// initialised first.
PlayerAuth::PlayerAuth() : RegisterTime(TimeManager::Time()), LoginTime(RegisterTime) {}

void PlayerAuth::Describe(Fields& field) {
  BasePlayerComponent::Describe(field);
  field.Required(PlayerName, "name", "0");
  field(DeviceName, "device_name", "1");
  field(DeviceId, "device_id", "2");
  field(DeviceModel, "device_model", "3");
  field(DeviceOS, "device_os", "4");
  field(State, "state", "5");
  field.Required(RegisterTime, "register_time", "10");
  field(LoginTime, "login_time", "11");
  field(AvatarId, "avatar_id", "12");
  field(FrameId, "frame_id", "13");
  field(SessionCount, "session_count", "14");
  field(SenderAddress, "sender_address", "20");
  field(ContinentName, "continent_name", "21");
  field(CountryName, "country_name", "22");
  field(CityName, "city_name", "23");
  field(CountryCode, "country_code", "24");
}

void PlayerAuth::OnRegister(const std::optional<LocationInbound>& location) {
  SetCommonInfo(location);
  // This must follow SetCommonInfo, which fills DeviceName. A name that is already set is kept.
  if (PlayerName.empty()) PlayerName = DeviceName;
  AvatarId = DefaultAvatarId;
  FrameId = DefaultFrameId;
  RegisterTime = TimeManager::Time();
  SessionCount = 1;
}

void PlayerAuth::OnLogin(const std::optional<LocationInbound>& location) {
  LoginTime = TimeManager::Time();
  ++SessionCount;
  // Lifts an id below the default, such as the 0 of a record that never had one: avatar 0 becomes
  // 1 and frame 0 becomes 2000, while a higher id stays.
  AvatarId = std::max(AvatarId, DefaultAvatarId);
  FrameId = std::max(FrameId, DefaultFrameId);
  SetCommonInfo(location);
}

void PlayerAuth::SetCommonInfo(const std::optional<LocationInbound>& location) {
  const Platform::DeviceInfo& device = Singleton::Of<Platform::Device>().Info();
  DeviceName = device.Name;
  DeviceId = device.Id;
  DeviceModel = device.Model;
  DeviceOS = device.OperatingSystem;

  // The device details are already updated here; without a location the record keeps the last one
  // it had.
  if (!location) return;
  SenderAddress = location->SenderAddress;
  ContinentName = location->ContinentName;
  CountryName = location->CountryName;
  CityName = location->CityName;
  CountryCode = location->CountryCode;
}

}  // namespace Com::Orvan::Vode
