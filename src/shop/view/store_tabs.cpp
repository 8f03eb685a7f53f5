/*
 * Builds the rows of the two store tabs from the product tables and keeps the gem tab current
 * after a purchase. The product type divides the tables: raw packs go to GemTab, everything else
 * to AllIAPTab.
 */
#include "shop/view/store_tabs.h"

#include "shop/domain/purchases/messages.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

using namespace Vode::Purchase;

GemTab::Rows GemTab::BuildRows() const {
  Rows rows;
  for (const auto& [id, pack] : VodeLoader::GetCsv<Csv::IAPRawPack>().data) {
    // A row needs both a matching product and at least one reward; a pack that lacks either is
    // left out.
    if (const auto* product = VodeLoader::GetCsv<Csv::IAPProduct>().data.Find(id); product && !pack.rewards.empty())
      rows.push_back({product, &pack});
  }
  return rows;
}

void GemTab::ShowTab(int selectDataIndex) {
  _subscriptions.On<IAPPurchaseOutbound>([this](const IAPPurchaseOutbound& result) {
    if (!result.IsSuccess()) return ToastUtils::ShowLogicCode(result.ResultCode);
    // The first purchase ends the bonus.
    Controller().ResetSelect();
    ReloadScroll(0);
    // Any successful purchase rebuilds the list above, but only a raw pack has its rewards shown
    // from here.
    if (PurchaseUtils::GetProductType(result.ProductId) != IAPProductType::RAW_PACK) return;
    UiExtension::OpenModalReward(result.Rewards, false, false).Forget();
  });
  ShopTab::ShowTab(selectDataIndex);
}

AllIAPTab::Rows AllIAPTab::BuildRows() const {
  Rows rows;
  for (const auto& [id, product] : VodeLoader::GetCsv<Csv::IAPProduct>().data) {
    if (product.productType != IAPProductType::RAW_PACK) rows.push_back({id});
  }
  // Ids are compared as text, so "pack_10" comes before "pack_2".
  std::ranges::sort(rows, {}, &AllIAPItemData::Type);
  return rows;
}

}  // namespace Game::Scripts::UI
