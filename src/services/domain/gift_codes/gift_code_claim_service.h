// Redeems a gift code. Only the backend knows which have been used.
#pragma once

#include <memory>

#include "foundation/prelude.h"
#include "gamedata/resource.h"
#include "services/domain/state/gift_code_claim_log.h"

namespace Com::Orvan::Vode::GiftCode {

struct GiftCodeClaimInbound : IVodeInbound {
  std::string Code;
};
struct GiftCodeClaimOutbound : Outbound<GiftCodeClaimOutbound> {
  std::vector<Resource> Rewards;
};

class GiftCodeClaimService {
 public:
  // Every failure is INVALID_INPUT_DATA. The code is checked first, and spent only when the game can grant each of its
  // rewards; they need no room, since the code is spent by then.
  Task<GiftCodeClaimOutbound> ClaimGiftCode(GiftCodeClaimInbound request);
  // While a claim waits for the backend, the account may not change: the code would be spent for a player who is no
  // longer there to be granted its rewards.
  bool IsClaiming() const { return _claim.use_count() > 1; }

 private:
  GiftCodeClaimOutbound Grant(const std::string& code, const std::vector<Resource>& rewards);

  // Each claim under way holds a copy.
  std::shared_ptr<const void> _claim = std::make_shared<char>();
};

}  // namespace Com::Orvan::Vode::GiftCode
