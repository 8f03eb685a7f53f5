/*
 * Fills the card of one store product and, when its choice button is pressed, opens the popup that
 * matches the product's type. The product id in data.Type drives it all: name, note, icon, price
 * and popup are looked up from it, mostly by way of PurchaseUtils::GetProductType. SetupUI calls
 * Show before it sets the note and the price, because Show resets both. Nothing is bought here;
 * OnChoice goes no further than opening a popup.
 */
#include "shop/view/shop_all_iap_item_view.h"

#include <fmt/ranges.h>

#include "kernel/domain/state/player.h"
#include "services/domain/state/player_tracking.h"
#include "shop/domain/purchases/messages.h"
#include "shop/domain/purchases/purchase_manager.h"
#include "shop/domain/purchases/purchase_services.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

using namespace Vode::Purchase;

const auto& Products() { return VodeLoader::GetCsv<Csv::IAPProduct>().data; }

// The shop stays open beneath, so closing one of these does not return to the island.
void OpenOneTimePack(const std::string& id) {
  // Two ids have a popup of their own. Any other one-time pack falls through to the starter popup,
  // which is handed the id in a list.
  if (id == IAPConstant::PACK_GEM_ONCE_TIME) {
    UiExtension::OpenModalAbove(ModalKeys::GemOneTime, {false, false});
  } else if (id == IAPConstant::PACK_ENERGY_ONCE_TIME) {
    UiExtension::OpenModalAbove(ModalKeys::EnergyOneTime, {false, false});
  } else {
    UiExtension::OpenModalAbove(ModalKeys::StarterPack, {std::vector{id}, false, false});
  }
}

}  // namespace

// A title keyed by the id itself wins, so a product "abc" is first looked up as "Title_abc". Only
// when that text is empty does the product's type choose a general name.
std::string ShopAllIAPItemView::ProductName(const std::string& productId) {
  if (auto title = LocalizationUtils::GetGameUI("Title_" + productId); !title.empty()) return title;
  switch (PurchaseUtils::GetProductType(productId)) {
    // A raw pack has no general offer name and is named by what it holds. ProductContents never
    // calls back into this method, so the two cannot loop.
    case IAPProductType::RAW_PACK: return ProductContents(productId);
    case IAPProductType::ONE_TIME_PACK: return LocalizationUtils::GetGameUI("Offer_one_time");
    case IAPProductType::PIGGY_BANK: return LocalizationUtils::GetGameUI("Offer_piggy_bank");
    case IAPProductType::EVENT_PACK: return LocalizationUtils::GetGameUI("Offer_event");
    case IAPProductType::SELECTION_PACK: return LocalizationUtils::GetGameUI("Offer_selection");
    case IAPProductType::REMOVE_ADS_PACK: return LocalizationUtils::GetGameUI("Offer_remove_ads");
    case IAPProductType::LIMITED_PACK: return LocalizationUtils::GetGameUI("Offer_limited");
    default: return LocalizationUtils::GetGameUI("Offer_starter");
  }
}

// Three types have a fixed sentence; the rest are spelled out from their rewards. The result is
// empty when the product has no rewards or none of them has a name, and SetNote then hides the
// caption on a card that has one.
std::string ShopAllIAPItemView::ProductContents(const std::string& productId) {
  switch (PurchaseUtils::GetProductType(productId)) {
    case IAPProductType::REMOVE_ADS_PACK: return LocalizationUtils::GetGameUI("Offer_remove_ads_note");
    case IAPProductType::SELECTION_PACK: return LocalizationUtils::GetGameUI("Offer_selection_note");
    case IAPProductType::PIGGY_BANK: return LocalizationUtils::GetGameUI("Offer_piggy_bank_note");
    default: break;
  }
  const auto rewards = Singleton::Of<PurchaseRewardService>().GetReward(productId);
  if (!rewards) return {};
  std::string contents;
  for (const auto& reward : *rewards) {
    const std::string name = LocalizationUtils::GetResourceName(reward);
    // A reward without a name is left out, so that the list has no blank entry.
    if (name.empty()) continue;
    const std::string part = LocalizationUtils::GetCommon("Name_count_times_x_y", {name, reward.resourceNumber});
    // The list grows by nesting: parts A, B and C become List(List(A, B), C). The separator thus
    // comes from the localized text, and the first part is taken as it is so that none stands in
    // front of it.
    contents = contents.empty() ? part : LocalizationUtils::GetCommon("List_x_y", {contents, part});
  }
  return contents;
}

void ShopAllIAPItemView::SetupUI() {
  Card().Show("product_" + data.Type, ProductName(data.Type),
              SpriteUtils::GetPackButtonIcon(PurchaseUtils::GetButtonGroupId(data.Type)));
  Card().SetNote(ProductContents(data.Type));
  // Without a product for the player's segment, the card keeps the "Select" text that Show put in
  // place of a price.
  if (const auto* product = PurchaseUtils::FindSegmentProduct(data.Type))
    Card().SetPrice(PurchaseExtension::GetLocalizedPriceString(*product));
}

void ShopAllIAPItemView::OnChoice() {
  using UiExtension::OpenModal;
  const std::string& id = data.Type;
  switch (PurchaseUtils::GetProductType(id)) {
    case IAPProductType::ONE_TIME_PACK: OpenOneTimePack(id); break;
    case IAPProductType::PIGGY_BANK: OpenModal(ModalKeys::PiggyBank, {Products().Find(id), true}); break;
    case IAPProductType::EVENT_PACK:
      // An event pack that is not in the event table opens nothing.
      if (VodeLoader::GetCsv<Csv::IAPEventPack>().data.contains(id))
        OpenModal(ModalKeys::EventPack, {std::vector{id}, true});
      break;
    case IAPProductType::SELECTION_PACK:
      // An empty key means that the id belongs to no selection pack, and no popup opens.
      if (const auto key = PurchaseUtils::GetSelectionPackType(id); !key.empty())
        OpenModal(ModalKeys::SelectionPack, {key});
      break;
    case IAPProductType::REMOVE_ADS_PACK: OpenModal(ModalKeys::RemoveAds); break;
    case IAPProductType::LIMITED_PACK: OpenModal(ModalKeys::LimitedPack, {std::vector{id}, true, false}); break;
    // Types without a case, RAW_PACK among them, do nothing when chosen. AllIAPTab leaves raw
    // packs out of its rows.
    default: break;
  }
}

}  // namespace Game::Scripts::UI
