// The requests to log in, bind and switch accounts, and the developer's cheats.
#pragma once

#include "foundation/prelude.h"

namespace Com::Orvan::Vode {

struct PlayerLoadResult;

}

namespace Com::Orvan::Vode::Login {

namespace AuthMethod {

inline constexpr int LOGIN_AUTO = -1;
inline constexpr int LOGIN_GUEST = 0;
// Signs in as the guest and keeps the running player.
inline constexpr int SWITCH_GUEST_ACCOUNT = 1;
inline constexpr int LOGIN_GOOGLE = 10;
inline constexpr int BINDING_GOOGLE = 11;
inline constexpr int LOGIN_GOOGLE_PLAY_GAME = 15;
inline constexpr int BINDING_GOOGLE_PLAY_GAME = 16;
inline constexpr int LOGIN_APPLE = 20;
inline constexpr int BINDING_APPLE = 21;
inline constexpr int DEFAULT_LOGIN_METHOD = LOGIN_GOOGLE_PLAY_GAME;

// Only these load a player.
constexpr bool IsLogin(int method) {
  return method == LOGIN_AUTO || method == LOGIN_GUEST || method == LOGIN_GOOGLE || method == LOGIN_GOOGLE_PLAY_GAME ||
         method == LOGIN_APPLE;
}

}  // namespace AuthMethod

struct LoginData {
  int AuthMethod = 0;
  // Set once the sign-in has succeeded, whatever follows.
  std::string PlayerId;
  std::string PlayerName;
  Shared<PlayerLoadResult> LoadResult;
};

struct LoginInbound : IVodeInbound {
  int AuthMethod = 0;
};
struct LoginOutbound : Outbound<LoginOutbound>, LoginData {};

struct SwitchAccountInbound : IVodeInbound {
  // The binding that found its provider account in use by another player.
  int PreviousAuthMethod = 0;
};
struct SwitchAccountOutbound : Outbound<SwitchAccountOutbound>, LoginData {};

}  // namespace Com::Orvan::Vode::Login

// A cheat has no result; it is followed by the signal that the data changed.
namespace Com::Orvan::Vode::Cheat {

struct CheatItemInbound : IVodeInbound {
  int ItemType = 0;
  int64_t ItemNumber = 0;
};

struct CheatMoneyInbound : IVodeInbound {
  int MoneyType = 0;
  int64_t MoneyNumber = 0;
};

struct CheatLevelInbound : IVodeInbound {
  int Level = 0;
};

struct CheatExpInbound : IVodeInbound {
  int64_t AddedExp = 0;
};

// Puts a decoration into storage.
struct CheatBuildingInbound : IVodeInbound {
  int Type = 0;
  int Number = 0;
};

}  // namespace Com::Orvan::Vode::Cheat
