#include "offers/view/offer_views.h"

#include "engine/ui/ui_components.h"
#include "offers/view/modal_multi_packs.h"
#include "offers/view/modal_piggy_bank.h"
#include "offers/view/modal_selection_pack.h"
#include "offers/view/modal_watch_ads.h"
#include "offers/view/pack_item_view.h"
#include "offers/view/purchase_items.h"
#include "offers/view/service_sheets.h"
#include "offers/view/single_pack_modals.h"

namespace Game::Scripts::UI {

void RegisterOfferViews() {
  RegisterWidgets<BuyButton, ListBlackFridayPurchaseItems, ListPurchaseItems, PackItemView, PackRewardItemView,
                  SlotItemPurchase>();
  RegisterWidgets<ModalEnergyOneTime, ModalEventPack, ModalGemOneTime, ModalLimitedPack, ModalPack, ModalPiggyBank,
                  ModalRemoveAds, ModalSelectionPack, ModalStarterPack, ModalWatchAds>();
  RegisterWidgets<AdvertSheet, TestStoreSheet>();
  ProvideServiceSheets();
}

}  // namespace Game::Scripts::UI
