/*
 * Picks which offer modal to open for a list of packs or for a resource that ran short. The public
 * functions go through OpenPacks, whose answer tells whether a modal was opened.
 * TriggerPackContainItem tries its one-time offers only after a false answer, so at most one modal
 * opens per call.
 */
#include "offers/view/pack_suggestions.h"

#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/modal_keys.h"
#include "ui/overlays/toast_utils.h"
#include "ui/ui_extension.h"

namespace Com::Orvan::Vode::Purchase {

namespace ModalKeys = Game::Scripts::ModalKeys;
using Game::Scripts::UiExtension::OpenModal;

namespace {

bool OpenPacks(const ProductIds& packs, bool disableBlurOnClose, bool disablePlayerInfo) {
  if (packs.empty()) return false;
  // The first pack's type decides for the whole list, so a list should hold packs of one type.
  switch (PurchaseUtils::GetProductType(packs.front())) {
    case IAPProductType::ONE_TIME_PACK:
      OpenModal(ModalKeys::StarterPack, {packs, disableBlurOnClose, disablePlayerInfo}).Forget();
      return true;
    case IAPProductType::EVENT_PACK: OpenModal(ModalKeys::EventPack, {packs}).Forget(); return true;
    case IAPProductType::SELECTION_PACK:
      // This modal takes a type instead of ids, and finds its packs in the table by it.
      OpenModal(ModalKeys::SelectionPack, {PurchaseUtils::GetSelectionPackType(packs.front()), true}).Forget();
      return true;
    case IAPProductType::LIMITED_PACK:
      OpenModal(ModalKeys::LimitedPack, {packs, disableBlurOnClose, disablePlayerInfo}).Forget();
      return true;
    // A type without a modal counts as not opened, which lets the caller go on to its fallback.
    default: return false;
  }
}

// The product must exist, and the player's record must still allow this one-time pack.
bool CanOffer(const std::string& productId) {
  return PurchaseUtils::FindProduct(productId) && Player::DailyReward().IsCanTriggerIAPOneTimePack(productId);
}

}  // namespace

bool PurchaseSuggestUtils::TriggerPackContainItem(const Resource& item, bool disableBlurOnClose, bool disablePlayerInfo,
                                                  bool isHasInterval) {
  if (OpenPacks(GetRandomPackContainItem(item, isHasInterval), disableBlurOnClose, disablePlayerInfo)) return true;
  // Only gems and energy have a fallback. For another resource, such as storage points, the result
  // is false once OpenPacks has failed.
  if (item.IsMoney(MoneyType::GEM) && CanOffer(IAPConstant::PACK_GEM_ONCE_TIME)) {
    Game::Scripts::UiExtension::OpenModalAbove(ModalKeys::GemOneTime, {disableBlurOnClose, disablePlayerInfo}).Forget();
    return true;
  }
  if (item.IsMoney(MoneyType::ENERGY) && CanOffer(IAPConstant::PACK_ENERGY_ONCE_TIME)) {
    OpenModal(ModalKeys::EnergyOneTime).Forget();
    return true;
  }
  return false;
}

bool PurchaseSuggestUtils::TriggerPackContainStoragePoint() {
  const bool isOpened = TriggerPackContainItem(Resource::Money(MoneyType::STORAGE_POINT, 0), true, false, true);
  // The toast also appears if packs were found but their type has no modal.
  if (!isOpened) Game::Scripts::ToastUtils::ShowToastStorageFull();
  return isOpened;
}

bool PurchaseStarterPackUtils::IsCanTriggerStarterPack(bool disableBlur, bool disablePlayerInfo) {
  return OpenPacks(GetStarterPacks(), disableBlur, disablePlayerInfo);
}

}  // namespace Com::Orvan::Vode::Purchase
