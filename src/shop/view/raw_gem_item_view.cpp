/*
 * Draws a pack of gems with the store's localized price and hands its product to the purchase
 * manager when chosen.
 */
#include "shop/view/raw_gem_item_view.h"

#include <fmt/ranges.h>
#include "kernel/domain/state/player.h"
#include "services/domain/state/player_tracking.h"
#include "shop/domain/purchases/messages.h"
#include "shop/domain/purchases/purchase_manager.h"
#include "shop/domain/purchases/purchase_services.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "shop/view/shop_all_iap_item_view.h"
#include "ui/view.h"

namespace Game::Scripts::UI {

void RawGemItemView::Bind(Binder& bind) { bind(_tagBonus, "tag_bonus"); }

void RawGemItemView::SetupUI() {
  // Reads only the first reward, so a pack must have at least one and its gems must come first.
  const int64_t gems = data.RawPack->rewards.front().resourceNumber;
  // Before the first counted purchase a pack of 100 shows 200 with 100 struck through, along with
  // the bonus tag. This sets only the display, not what is granted.
  const bool isDoubled = Player::Tracking().IAPCount < 1;
  Card().Show("gem_" + data.Product->vodeProductId,
              isDoubled ? fmt::format("{}\n<size=35><s>{}</s></size>", 2 * gems, gems) : std::to_string(gems),
              SpriteUtils::GetIconRawPack(MoneyType::GEM, index + 1));
  Card().SetPrice(PurchaseExtension::GetLocalizedPriceString(*data.Product));
  _tagBonus->SetActive(isDoubled);
}

void RawGemItemView::OnChoice() { Singleton::Of<PurchaseManager>().Purchase(*data.Product); }

}  // namespace Game::Scripts::UI
