// The gift codes that operators hand out, and who has claimed which.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/local/server/system_mail.h"

namespace Hearth::Platform {

class Database;

// The backend's own result codes.
enum class BackendCode {
  Success = 0,
  ServerError = 2,
  NotImplemented = 3,
  InvalidInput = 5,
  InvalidApiVersion = 20,
  InvalidApiSecret = 21,
  InvalidHash = 22,
  GameNotFound = 40,
  GiftCodeNotFound = 50,
  GiftCodeUsed = 51,
  GiftCodeExpired = 52,
  GiftCodeGroupClaimed = 53,
};

struct GiftCode {
  std::string Code;
  std::vector<Grant> Rewards;
  // How many players may claim it, each once.
  int Uses = 1;
  std::optional<Engine::DateTime> Expiry;
  // A player may claim only one code of a group.
  std::string Group;
};

struct GiftAnswer {
  BackendCode Code = BackendCode::Success;
  std::string RewardsJson;
  // The player has claimed the code already, and is answered as that claim was.
  bool IsClaimedBefore = false;
};

// Trimmed and in upper case: the form in which codes are signed and stored.
std::string NormaliseGiftCode(std::string_view code);

class GiftCodes {
 public:
  explicit GiftCodes(Database& online) : _online(online) {}

  // False if the code exists already.
  bool Add(const GiftCode& gift);
  // These take a normalised code. A player who claimed the code before is answered with success and its rewards again,
  // and the claim counts once, so a claim whose answer was lost on the way can be made again.
  GiftAnswer Check(const std::string& code, const std::string& playerId) const;
  GiftAnswer Claim(const std::string& code, const std::string& playerId);

 private:
  Database& _online;
};

}  // namespace Hearth::Platform
