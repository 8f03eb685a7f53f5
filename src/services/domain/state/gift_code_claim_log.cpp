#include "services/domain/state/gift_code_claim_log.h"

#include "foundation/json/fields.h"

namespace Com::Orvan::Vode::GiftCode {

void GiftCodeClaimLog::Describe(Fields& field) {
  field(Id, "_id");
  field(PlayerId, "player_id");
  field(Code, "code");
  field(Rewards, "rewards");
  field(ClaimTime, "claim_time");
}

}  // namespace Com::Orvan::Vode::GiftCode
