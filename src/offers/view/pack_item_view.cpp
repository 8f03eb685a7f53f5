/*
 * Shows what a pack holds and puts its product on the buy button. Initialize fills the parts that
 * the template must have, while the Show methods switch on extras that a modal asks for. Nothing
 * here switches those off again.
 */
#include "offers/view/pack_item_view.h"

#include "offers/view/buy_button.h"
#include "offers/view/list_purchase_items.h"
#include "offers/view/offer_modal.h"
#include "shop/domain/purchases/purchase_services.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/view.h"
#include "ui/widgets/text_timer_countdown.h"

namespace Game::Scripts::UI {

void PackItemView::Bind(Binder& bind) {
  bind(buttonBuy, "button_buy");
  bind(listPurchaseItems, "contents");
  // The nodes from here on may be absent, so that one class serves both plain and rich templates.
  bind.Optional(_picture, "picture");
  bind.Optional(_textTitle, "pack_title");
  bind.Optional(_textLimit, "limit");
  bind.Optional(_timer, "countdown");
}

void PackItemView::Initialize(const std::string& packId) {
  const auto rewards = Singleton::Of<Purchase::PurchaseRewardService>().GetReward(packId);
  listPurchaseItems->ShowListItemsPurchase(rewards.value_or(std::vector<Resource>()));
  // Without known rewards the button gets no product, so a pack is not put on sale beside an empty
  // list.
  buttonBuy->Sell(rewards ? PurchaseUtils::FindSegmentProduct(packId) : nullptr);
  if (_picture && rewards) _picture->SetSprite(SpriteUtils::GetPackButtonIcon(PurchaseUtils::GetButtonGroupId(packId)));
}

void PackItemView::ShowTitle(std::string title) {
  _textTitle->SetActive(true);
  _textTitle->SetText(std::move(title));
}

void PackItemView::ShowLimit(int left, int limit) {
  _textLimit->SetActive(true);
  // With 2 left of 5, the text's argument is "2/5".
  _textLimit->SetText(LocalizationUtils::GetCommon("Limit_x", fmt::format("{}/{}", left, limit)));
}

void PackItemView::ShowCountdown(DateTime endTime, std::function<void()> onEnded) {
  _timer->SetActive(true);
  _timer->StartTimer(endTime, std::move(onEnded));
}

}  // namespace Game::Scripts::UI
