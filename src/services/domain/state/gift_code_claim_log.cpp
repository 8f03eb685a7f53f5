/*
 * Binds the claim record's members to their stored names, so one Describe serves both reading and
 * writing.
 */
#include "services/domain/state/gift_code_claim_log.h"

#include "foundation/json/fields.h"

namespace Com::Orvan::Vode::GiftCode {

void GiftCodeClaimLog::Describe(Fields& field) {
  field(Id, "_id");
  field(PlayerId, PLAYER_ID_FIELD);
  field(Code, CODE_FIELD);
  field(Rewards, "rewards");
  field(ClaimTime, "claim_time");
}

}  // namespace Com::Orvan::Vode::GiftCode
