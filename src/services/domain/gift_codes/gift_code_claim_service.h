// Redeems a gift code. Only the backend knows which have been used.
#pragma once

#include <memory>
#include <unordered_set>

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
  // Every failure is INVALID_INPUT_DATA but a backend whose disk is full, DISK_FULL. The code is checked first, and
  // spent only when the game can grant each of its rewards; they need no room, since the code is spent by then. A code
  // that the player has claimed before is granted only if the save has no record of its claim: the first answer was
  // lost.
  Task<GiftCodeClaimOutbound> ClaimGiftCode(GiftCodeClaimInbound request);
  // While a claim waits for the backend, the account may not change: the code would be spent for a player who is no
  // longer there to be granted its rewards.
  bool IsClaiming() const { return _claim.use_count() > 1; }

 private:
  // Whether the save records a claim of the code by the player, or cannot tell.
  Task<bool> IsGranted(std::string playerId, std::string code);
  // The code as the player typed it, as its record keeps it.
  GiftCodeClaimOutbound Grant(const std::string& code, const std::string& normalised,
                              const std::vector<Resource>& rewards);

  // Each claim under way holds a copy.
  std::shared_ptr<const void> _claim = std::make_shared<char>();
  // The player and code of each claim granted in this run, whose record may not have reached the cloud yet.
  std::unordered_set<std::string> _granted;
};

}  // namespace Com::Orvan::Vode::GiftCode
