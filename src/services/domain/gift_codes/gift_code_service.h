// The client of the gift-code backend, which checks and consumes the codes. It knows nothing of the game.
#pragma once

#include <cstdint>
#include <string>

#include "engine/task/task.h"

namespace OrvanGiftCode {

// The backend's answers, to players and to its operators' tools.
namespace LogicCode {
inline constexpr int SUCCESS = 0;
inline constexpr int FAIL = 1;
inline constexpr int SERVER_ERROR = 2;
inline constexpr int FEATURE_NOT_IMPLEMENTED = 3;
inline constexpr int PLAYER_NOT_FOUND = 4;
inline constexpr int INVALID_INPUT_DATA = 5;
inline constexpr int NOT_ENOUGH_RESOURCES = 6;
inline constexpr int INVALID_API_VERSION = 20;
inline constexpr int INVALID_API_SECRET = 21;
inline constexpr int INVALID_INBOUND_HASH = 22;
inline constexpr int PERMISSION_NOT_GRANTED = 30;
inline constexpr int GAME_NOT_FOUND = 40;
inline constexpr int GAME_NAME_INVALID = 41;
inline constexpr int GROUP_NAME_INVALID = 42;
inline constexpr int GIFT_CODE_NOT_FOUND = 50;
inline constexpr int GIFT_CODE_IS_ALREADY_USED = 51;
inline constexpr int GIFT_CODE_IS_EXPIRED = 52;
inline constexpr int ALREADY_CLAIMED_OTHER_FROM_SAME_GROUP = 53;
inline constexpr int AUTH_TOKEN_INVALID = 60;
inline constexpr int SORT_TAG_INVALID = 70;
inline constexpr int PAGE_INVALID = 71;
inline constexpr int SEARCH_QUERY_INVALID = 72;
inline constexpr int SEARCH_TYPE_INVALID = 73;
inline constexpr int GIFT_CODE_LENGTH_INVALID = 80;
inline constexpr int GIFT_CODE_NUMBER_CREATE_INVALID = 81;
inline constexpr int GIFT_CODE_GEN_TYPE_INVALID = 82;
inline constexpr int GIFT_CODE_NUMBER_USAGE_INVALID = 83;
inline constexpr int GIFT_CODE_PREFIX_INVALID = 84;
inline constexpr int GIFT_CODE_INVALID = 85;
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
  // The backend had no room on its disk to record the claim, which it left unmade.
  bool IsStorageFull = false;
};

// Trimmed and in upper case: the form in which the backend signs, stores and answers a code.
std::string Normalised(std::string code);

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
