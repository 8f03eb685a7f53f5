// Redeems a gift code. Only the backend knows which have been used.
#pragma once

#include "foundation/prelude.h"
#include "gamedata/resource.h"

namespace Com::Orvan::Vode::GiftCode {

struct GiftCodeClaimInbound : IVodeInbound {
  std::string Code;
};
struct GiftCodeClaimOutbound : Outbound<GiftCodeClaimOutbound> {
  std::vector<Resource> Rewards;
};

class GiftCodeClaimService {
 public:
  // Every failure is INVALID_INPUT_DATA. The rewards need no room, since the code is spent by then.
  Task<GiftCodeClaimOutbound> ClaimGiftCode(GiftCodeClaimInbound request);

 private:
  GiftCodeClaimOutbound OnClaimGiftCode(const std::string& code, int logicCode, const std::string& giftCodeData);
};

class GiftCodeHandler {
 public:
  GiftCodeHandler();
};

}  // namespace Com::Orvan::Vode::GiftCode
