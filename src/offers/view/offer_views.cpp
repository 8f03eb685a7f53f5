/*
 * Registers the widgets, modals and sheets of offers in one call, then provides the sheets that
 * stand in for the store and the adverts. The list is kept by hand, so a new concrete view has to
 * be added to it before templates can use it.
 */
#include "offers/view/offer_views.h"

#include "engine/ui/ui_components.h"
#include "offers/view/advert_sheet.h"
#include "offers/view/buy_button.h"
#include "offers/view/list_black_friday_purchase_items.h"
#include "offers/view/list_purchase_items.h"
#include "offers/view/modal_energy_one_time.h"
#include "offers/view/modal_event_pack.h"
#include "offers/view/modal_gem_one_time.h"
#include "offers/view/modal_limited_pack.h"
#include "offers/view/modal_pack.h"
#include "offers/view/modal_piggy_bank.h"
#include "offers/view/modal_remove_ads.h"
#include "offers/view/modal_selection_pack.h"
#include "offers/view/modal_starter_pack.h"
#include "offers/view/modal_watch_ads.h"
#include "offers/view/pack_item_view.h"
#include "offers/view/pack_reward_item_view.h"
#include "offers/view/service_sheets.h"
#include "offers/view/slot_item_purchase.h"
#include "offers/view/test_store_sheet.h"

namespace Game::Scripts::UI {

void RegisterOfferViews() {
  RegisterWidgets<BuyButton, ListBlackFridayPurchaseItems, ListPurchaseItems, PackItemView, PackRewardItemView,
                  SlotItemPurchase>();
  // Only concrete modals belong here. OfferModal itself could not be created, as its Sells is pure
  // virtual.
  RegisterWidgets<ModalEnergyOneTime, ModalEventPack, ModalGemOneTime, ModalLimitedPack, ModalPack, ModalPiggyBank,
                  ModalRemoveAds, ModalSelectionPack, ModalStarterPack, ModalWatchAds>();
  RegisterWidgets<AdvertSheet, TestStoreSheet>();
  // The fronts provided here look up their sheets by key only when a purchase or an advert is
  // asked for.
  ProvideServiceSheets();
}

}  // namespace Game::Scripts::UI
