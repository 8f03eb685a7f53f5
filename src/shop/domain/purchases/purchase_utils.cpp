/*
 * Answers questions about products from the tables, looking them up afresh on each call and
 * keeping no state. Ids come in two kinds, base products and their variants for segment groups,
 * and two of the functions translate between them in opposite directions. A missing row is
 * reported as null, -1 or an empty text, so callers must check.
 */
#include "shop/domain/purchases/purchase_utils.h"

#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_requirements.h"
#include "offers/domain/state/player_piggy_bank.h"
#include "services/domain/segments/segment_service.h"
#include "services/domain/state/player_segment.h"
#include "services/domain/state/player_tracking.h"

namespace Com::Orvan::Vode::Purchase::PurchaseUtils {

const Csv::IAPProduct::Entry* FindProduct(const std::string& productId) {
  return VodeLoader::GetCsv<Csv::IAPProduct>().data.Find(productId);
}

// The answer follows the player's present group, so ask again after the group changes.
const Csv::IAPProduct::Entry* FindSegmentProduct(const std::string& productId) {
  return FindProduct(
      VodeLoader::GetCsv<Csv::IAPProductSegment>().GetSegmentVodeProductId(productId, Player::Segment().Group));
}

// Translate with this before asking for rewards, which are listed by base id.
std::string GetBaseProductId(const std::string& productId) {
  return VodeLoader::GetCsv<Csv::IAPProductSegment>().GetOriginVodeProductId(productId);
}

int GetProductType(const std::string& productId) {
  const auto* product = FindProduct(productId);
  return product ? product->productType : IAPProductType::UNDEFINED;
}

int GetButtonGroupId(const std::string& productId) {
  const auto* product = FindProduct(productId);
  return product ? product->buttonGroupId : -1;
}

std::string GetSelectionPackType(const std::string& productId) {
  return VodeLoader::GetCsv<Csv::IAPSelectionPack>().GetSelectionPackType(productId);
}

// False for a player who has no piggy bank.
bool IsCanAccumulatePiggyBank(const Resource& cost) {
  const auto& bank = Player::Tracking().PiggyBank;
  return bank && bank->IsFilledBy(cost);
}

bool IsAvailablePackRemoveAds() {
  using namespace Tracking;
  const auto& pack = VodeLoader::GetCsv<Csv::IAPRemoveAdsData>().entry;
  // The tier must lie above PAY; PAY itself does not qualify.
  return pack.vodeProductId == IAPConstant::REMOVE_ADS && PlayerRequirementUtils::IsMet(pack) &&
         Singleton::Of<SegmentService>().GetSegmentUserTier(SegmentPurpose::SUGGEST_PACK_REMOVE_ADS) > SegmentTier::PAY;
}

}  // namespace Com::Orvan::Vode::Purchase::PurchaseUtils
