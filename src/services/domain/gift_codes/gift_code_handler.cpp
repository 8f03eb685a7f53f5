/*
 * Constructing the handler registers the claim service's ClaimGiftCode with the messenger; the
 * handler itself keeps no state.
 */
#include "services/domain/gift_codes/gift_code_handler.h"

#include "services/domain/gift_codes/gift_code_claim_service.h"

namespace Com::Orvan::Vode::GiftCode {

GiftCodeHandler::GiftCodeHandler() {
  VodeMessenger::Answer(Singleton::Of<GiftCodeClaimService>(), &GiftCodeClaimService::ClaimGiftCode);
}

}  // namespace Com::Orvan::Vode::GiftCode
