// The client of the gift-code backend, which checks and consumes the codes. It knows nothing of the game.
#pragma once

#include <cstdint>
#include <string>

#include "engine/task/task.h"

namespace OrvanGiftCode {

// The backend's answers to a player. Its other codes are for its operators' tools.
namespace LogicCode {
inline constexpr int SUCCESS = 0;
inline constexpr int FAIL = 1;
inline constexpr int SERVER_ERROR = 2;
inline constexpr int INVALID_INPUT_DATA = 5;
inline constexpr int INVALID_API_VERSION = 20;
inline constexpr int INVALID_INBOUND_HASH = 22;
inline constexpr int GAME_NOT_FOUND = 40;
inline constexpr int GIFT_CODE_NOT_FOUND = 50;
inline constexpr int GIFT_CODE_IS_ALREADY_USED = 51;
inline constexpr int GIFT_CODE_IS_EXPIRED = 52;
inline constexpr int ALREADY_CLAIMED_OTHER_FROM_SAME_GROUP = 53;
inline constexpr int AUTH_TOKEN_INVALID = 60;
}  // namespace LogicCode

enum class AuthProvider {
  FACEBOOK = 0,
  APPLE = 1,
  GOOGLE = 2,
  WINDOWS_DEVICE = 10,
  MAC_DEVICE = 11,
  LINUX_DEVICE = 12,
  ANDROID_DEVICE = 20,
  IOS_DEVICE = 30,
  WEB = 40,
};

struct GiftCodeOption {
  std::string Host;
  int Port = 0;
  int ApiVersion = 0;
  int GameId = 0;
  std::string SecretKey;
};

// What is sent.
struct GiftCodeOutbound {
  GiftCodeOutbound(AuthProvider provider, std::string token, std::string code);

  bool IsValid() const { return !Token.empty() && !Code.empty(); }
  // Of the code trimmed and in upper case, although it is sent as it was typed.
  std::string GetSignature(int gameId) const;
  std::string CreateHash(const std::string& secret, int gameId) const;

  AuthProvider Provider;
  std::string Token;
  std::string Code;
  int64_t CreateTime;  // Unix seconds.
};

// The reply.
struct GiftCodeInbound {
  int Code = LogicCode::FAIL;
  // The rewards, as JSON text.
  std::string Data;
};

// No connection, or a reply that cannot be read, is answered with FAIL.
class GiftCodeService {
 public:
  explicit GiftCodeService(GiftCodeOption option) : _option(std::move(option)) {}

  // Does not consume the code.
  Hearth::Engine::Task<GiftCodeInbound> CheckGiftCode(const GiftCodeOutbound& outbound) const;
  Hearth::Engine::Task<GiftCodeInbound> ClaimGiftCode(const GiftCodeOutbound& outbound) const;

 private:
  Hearth::Engine::Task<GiftCodeInbound> MakeRequest(GiftCodeOutbound outbound, std::string route) const;

  GiftCodeOption _option;
};

}  // namespace OrvanGiftCode
