// The account record. Its presence tells a returning player from a new one.
#pragma once

#include <optional>

#include "kernel/base/base_player_component.h"
#include "startup/domain/state/location_inbound.h"

namespace Com::Orvan::Vode {

enum class AuthState { ACTIVE = 0, BAN = 1 };

class PlayerAuth : public BasePlayerComponent {
 public:
  static constexpr int DefaultAvatarId = 1;
  static constexpr int DefaultFrameId = 2000;

  PlayerAuth();
  void Describe(Fields& field);

  // Each takes the device's details, and the location's if one has been fetched (LocationManager::Location).
  void OnRegister(const std::optional<LocationInbound>& location);
  void OnLogin(const std::optional<LocationInbound>& location);
  void SetCommonInfo(const std::optional<LocationInbound>& location);

  std::string PlayerName;
  std::string DeviceName;
  std::string DeviceId;
  std::string DeviceModel;
  std::string DeviceOS;
  // Only an operator bans, by changing the stored document.
  AuthState State = AuthState::ACTIVE;
  DateTime RegisterTime;
  DateTime LoginTime;
  int AvatarId = 0;
  int FrameId = 0;
  int SessionCount = 0;
  std::string SenderAddress;
  std::string ContinentName;
  std::string CountryName;
  std::string CityName;
  std::string CountryCode;

  // Not saved: the digest of the record as the cloud holds it, so that an unchanged one is not written again.
  std::string Hash;
};

}  // namespace Com::Orvan::Vode
