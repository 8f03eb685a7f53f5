/*
 * Builds a carousel from a list of pack ids. Initialize lets the subclass's SetupPage add a page
 * for each pack it can show, then SetupButton wires the navigation. Pages and toggles share one
 * index, so they must be added together and in the same order.
 */
#include "offers/view/modal_multi_packs.h"

#include "engine/ui/pager.h"
#include "events/domain/schedule/event_time_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "offers/view/pack_item_view.h"
#include "services/domain/state/player_tracking.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void ModalMultiPacks::Bind(Binder& bind) {
  bind(pageScrollView, "pages");
  bind(buttonNext, "button_next");
  bind(buttonPrevious, "button_previous");
  bind(pageToggleGroup, "page_toggles");
}

void ModalMultiPacks::Initialize(const Arguments& args) {
  packIds = args.Get<ProductIds>(0, {});
  _hidesPlayerInfo = true;
  _disableBlurOnClose = args.Get<bool>(1, true);
  _disablePlayerInfo = args.Get<bool>(2, false);
  for (const std::string& packId : packIds) SetupPage(packId);
  // Has to follow the loop, because the page count decides whether there is anything to navigate.
  SetupButton();
}

PackItemView& ModalMultiPacks::AddPage(const std::string& packId) {
  // Read before the page is added, so it is the new page's index: 0 for the first. A pack that
  // SetupPage skips uses up no index.
  const int page = pageScrollView->PageCount();
  auto& toggle = Templates::Instantiate<Toggle>("page_toggle", *pageToggleGroup);
  // The first toggle starts on without its listener running, as its page is not added yet.
  toggle.SetOnWithoutNotify(page == 0);
  AddListener(toggle, this, [this, page] { pageScrollView->GoTo(page); });
  pageToggles.emplace_back(toggle);

  auto& view = Templates::Instantiate<PackItemView>("pack_page", GetNode(), {{"id", packId}});
  pageScrollView->AddPage(view.GetNode());
  view.Initialize(packId);
  return view;
}

void ModalMultiPacks::SetupButton() {
  const bool hasSeveral = pageScrollView->PageCount() > 1;
  pageScrollView->CanSwipe = hasSeveral;
  buttonNext->SetActive(hasSeveral);
  buttonPrevious->SetActive(hasSeveral);
  pageToggleGroup->SetActive(hasSeveral);
  AddListener(buttonNext, this, [this] { pageScrollView->Next(); });
  AddListener(buttonPrevious, this, [this] { pageScrollView->Previous(); });
  // The lookup needs a toggle for each page, which AddPage ensures.
  pageScrollView->PageChanged.Add(*this, [this](int page) { pageToggles.at(page)->SetOn(true); });
}

void ModalMultiPacks::WillPushEnter() {
  OfferModal::WillPushEnter();
  LogShowFirstPack();
}

void ModalMultiPacks::LogShowFirstPack() const {
  if (!packIds.empty()) LogShowProduct(packIds.front());
}

void ModalMultiPacks::OnPurchasedSuccess(const Purchase::IAPPurchaseOutbound& purchase) {
  // From here on Sells is false for the bought pack, though its page is not removed here.
  std::erase(packIds, purchase.ProductId);
  OfferModal::OnPurchasedSuccess(purchase);
}

}  // namespace Game::Scripts::UI
