/*
 * Checks that whatever the shop sells gives the buyer something, can be bought and has its button
 * picture. Products are followed through their type to the table that holds their rewards, while
 * limited offers are checked for their buy limit. The pack tables get the common row checks, and a
 * last step asks that certain tables are not empty.
 */
#include "gamedata/tables/segment_tables.h"
#include "gamedata/tables/shop_tables.h"
#include "report.h"

namespace Hearth::Pack {

namespace {

// The product type decides which table must know the id. Most types need a row with rewards, but a
// piggy bank needs only its row, and the ad removal must be the single product its table names. An
// unknown type counts as granting nothing and so becomes a fault.
bool HasGrant(const std::string& productId, int productType) {
  const auto paysSomething = [&](const auto& rows) {
    const auto* row = rows.Find(productId);
    return row && !row->rewards.empty();
  };
  switch (productType) {
    case IAPProductType::RAW_PACK: return paysSomething(RowsOf<IAPRawPack>());
    case IAPProductType::ONE_TIME_PACK: return paysSomething(RowsOf<IAPOneTimePack>());
    case IAPProductType::PIGGY_BANK: return RowsOf<IAPPiggyBank>().contains(productId);
    case IAPProductType::EVENT_PACK: return paysSomething(RowsOf<IAPEventPack>());
    case IAPProductType::SELECTION_PACK: return paysSomething(RowsOf<IAPSelectionPackReward>());
    case IAPProductType::REMOVE_ADS_PACK:
      return VodeLoader::GetCsv<IAPRemoveAdsData>().entry.vodeProductId == productId;
    case IAPProductType::LIMITED_PACK: return paysSomething(VodeLoader::GetCsv<IAPLimitedOfferData>().offerMappings);
    default: return false;
  }
}

template <class... Tables>
void RequireRows(Report& report) {
  (report.Row<Tables>().Require(!RowsOf<Tables>().empty(), "the table needs a row"), ...);
}

}  // namespace

void CheckShop(Report& report) {
  report.Each<IAPProduct>([](const Subject& subject, const auto& product) {
    // The reward tables are searched by the origin id, not by the id of the product's own row.
    const std::string baseId = VodeLoader::GetCsv<IAPProductSegment>().GetOriginVodeProductId(product.vodeProductId);
    subject.Require(HasGrant(baseId, product.productType), "the product resolves to no reward");
    if (product.buttonGroupId > 0)
      subject.HasPicture("atlas_ui", fmt::format("icon_pack_vode_{}", product.buttonGroupId));
  });
  report.Each<IAPLimitedOfferData>([](const Subject& subject, const auto& group) {
    for (const auto& offer : group.entries)
      subject.Require(offer.buyLimit >= 1, "{} can never be bought", offer.vodeProductId);
  });
  report.EachPlain<IAPRawPack, IAPOneTimePack, IAPPiggyBank, IAPEventPack, IAPSelectionPack, IAPSelectionPackReward>();
  RequireRows<IAPPiggyBank, SegmentAgeInGame, SegmentAdsCountTotal, SegmentAdsCountByAge, SegmentPayCount,
              SegmentPayRevenue, SegmentPayRevenueAverage>(report);
}

}  // namespace Hearth::Pack
