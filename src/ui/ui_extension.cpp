/*
 * Routes requests from views to the two modal containers. OpenModal goes through the island's
 * touch hold and the guard in UiManager, while popups such as Confirm, SpeedUp and WatchAds are
 * pushed straight above. Gem popups carry a GemPayment, whose Settle step either runs the caller's
 * payment or offers ways to get gems. OpenModal takes the island's touch, and OnWillPopExit gives
 * it back.
 */
#include "ui/ui_extension.h"

#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "ui/modals/modal_confirm.h"
#include "ui/modals/modal_speed_up.h"
#include "ui/shell_links.h"
#include "ui/signals.h"
#include "ui/ui_manager.h"
#include "ui/view.h"

namespace Game::Scripts::UiExtension {
namespace {

// A payment in gems, and what to do instead when the player is short of them.
struct GemPayment {
  int64_t Price;
  Callback Pay;
  bool DisableBlurOnClose, DisablePlayerInfo;

  Resource Cost() const { return Resource::Money(MoneyType::GEM, Price); }
  // Zero or less means that the price can be paid: with 80 gems a price of 50 gives -30, with 30
  // gems it gives 20.
  int64_t Missing() const { return Price - Player::Money().GetMoney(MoneyType::GEM); }
};

// Takes no gems itself: Pay must do that, and the signal with the cost goes out even when Pay is
// empty.
void SpendGem(const GemPayment& payment) {
  if (payment.Pay) payment.Pay();
  VodeMessenger::Publish(Signals::ShowFlyingRankingPoint, {payment.Cost()});
}

// Tries a pack first, then an advert, and shows a toast with the shortfall only if neither was
// offered.
void TriggerModalEarnGem(const GemPayment& payment, int64_t missing) {
  if (ShellLinks::Get().OfferPackWith(payment.Cost(), payment.DisableBlurOnClose, payment.DisablePlayerInfo)) return;
  if (!TriggerModalWatchAds(payment.Cost(), payment.DisableBlurOnClose)) ToastUtils::Show(missing, MoneyType::GEM);
}

void Settle(const GemPayment& payment, int64_t missing) {
  missing < 1 ? SpendGem(payment) : TriggerModalEarnGem(payment, missing);
}

std::string QuestionFor(ConfirmSpendGem kind) {
  switch (kind) {
    case ConfirmSpendGem::SpeedUp: return LocalizationUtils::GetCommon("Wanna_speed_up");
    case ConfirmSpendGem::BuyItem: return LocalizationUtils::GetCommon("Wanna_buy_item");
    case ConfirmSpendGem::BuyDynamite: return LocalizationUtils::GetCommon("Wanna_buy_dynamite");
  }
  return {};
}

Task<> Confirm(ModalConfirm::ModalConfirmData data) { return OpenModalAbove(ModalKeys::Confirm, {std::move(data)}); }

}  // namespace

Task<> OpenModal(std::string key, Arguments args) {
  // Without an island the hold returns false and the request ends before it reaches UiManager, so
  // no sound plays and its guard is untouched.
  if (!ShellLinks::Get().HoldIslandTouch(true)) return {};
  return UiManager::Instance().OpenModal(std::move(key), std::move(args));
}

Task<> OpenModalAbove(std::string key, Arguments args) {
  return UiManager::Instance().AboveModals().Push(std::move(key), std::move(args));
}

Task<> OnClickBackOrClose(Modal& modal, Arguments popArgs) {
  // A close request may come after the modal is gone, so this is checked before its container is
  // asked.
  if (modal.IsDestroyed()) return {};
  return modal.Container().Close(modal, std::move(popArgs));
}

// A coroutine, so key, modal reference and arguments are taken by value to outlive the suspension
// points.
Task<> PopThenPushModal(std::string key, Ref<Modal> hideModal, Arguments args) {
  // Fetched before the pop, after which the modal may no longer lead to its container.
  const Ref<ModalContainer> container = hideModal->Container();
  co_await container->Pop(hideModal);
  co_await container->Push(std::move(key), std::move(args));
}

void OnWillPopExit() { ShellLinks::Get().HoldIslandTouch(false); }

// Looks at both containers, so a notice above counts as well; screens and activities do not.
bool IsShowingModal() {
  const UiManager& ui = UiManager::Instance();
  return ui.Modals().Count() > 0 || ui.AboveModals().Count() > 0;
}

// Goes to the container directly, so the 0.3 s guard cannot drop a reward window and no island is
// needed.
Task<> OpenModalReward(std::vector<Resource> rewards, bool disableBlurOnClose, bool disablePlayerInfoOnClose) {
  return UiManager::Instance().Modals().Push(ModalKeys::Reward,
                                             {std::move(rewards), disableBlurOnClose, disablePlayerInfoOnClose});
}

Task<> OpenModalReward(Modal& hideModal, std::vector<Resource> rewards, bool disableBlurOnClose,
                       bool disablePlayerInfoOnClose) {
  return PopThenPushModal(ModalKeys::Reward, hideModal,
                          {std::move(rewards), disableBlurOnClose, disablePlayerInfoOnClose});
}

Task<> OpenModalConfirmGem(int64_t price, int64_t originPrice, ConfirmSpendGem kind, Callback onYesClick,
                           Callback onNoClick, bool disableBlurOnClose, bool disablePlayerInfo, bool isAskAgain) {
  const GemPayment payment{price, std::move(onYesClick), disableBlurOnClose, disablePlayerInfo};
  const int64_t missing = payment.Missing();
  // With the question switched off the payment settles at once: no confirm modal, no opening
  // sound, and onNoClick never runs.
  if (isAskAgain && Player::Setting().IsDisableGemWarning) {
    Settle(payment, missing);
    return {};
  }
  // Played here because OpenModalAbove, unlike UiManager::OpenModal, plays none.
  AudioManager::Current().PlaySfx(Sfx::OpenModal);
  return Confirm({.confirmType = ConfirmType::SpendGem,
                  .content = QuestionFor(kind),
                  .cost = payment.Cost(),
                  .originCost = originPrice,
                  .onYesClick = [payment, missing] { Settle(payment, missing); },
                  .onNoClick = std::move(onNoClick),
                  .disableBlurOnClose = disableBlurOnClose,
                  .disablePlayerInfo = disablePlayerInfo,
                  .showAskAgainCheckbox = isAskAgain});
}

Task<> OpenModalSpeedUp(int64_t price, int64_t originPrice, int speedUpByAdsNumber, Callback onGemClick,
                        Callback onAdsClick, bool disableBlurOnClose, bool disablePlayerInfo) {
  const GemPayment payment{price, std::move(onGemClick), disableBlurOnClose, disablePlayerInfo};
  // The gem handler counts the missing gems when it runs, since the balance may change while the
  // modal is open.
  ModalSpeedUp::Data data{.speedUpByAdsNumber = speedUpByAdsNumber,
                          .price = price,
                          .originPrice = originPrice,
                          .disableBlurOnClose = disableBlurOnClose,
                          .disablePlayerInfo = disablePlayerInfo,
                          .onGemClick = [payment] { Settle(payment, payment.Missing()); },
                          .onAdsClick = std::move(onAdsClick)};
  AudioManager::Current().PlaySfx(Sfx::OpenModal);
  return OpenModalAbove(ModalKeys::SpeedUp, {std::move(data)});
}

Task<> OpenModalYesNo(std::string content, Callback onYesClick, Callback onNoClick, bool disableBlurOnClose,
                      bool disablePlayerInfo) {
  return Confirm({.content = std::move(content),
                  .onYesClick = std::move(onYesClick),
                  .onNoClick = std::move(onNoClick),
                  .disableBlurOnClose = disableBlurOnClose,
                  .disablePlayerInfo = disablePlayerInfo});
}

Task<> OpenModalTryAgain(std::string message, Callback onClickYes, bool disableBlurOnClose, bool disablePlayerInfo,
                         ConfirmType confirmType) {
  return Confirm({.confirmType = confirmType,
                  .content = std::move(message),
                  .onYesClick = std::move(onClickYes),
                  .disableBlurOnClose = disableBlurOnClose,
                  .disablePlayerInfo = disablePlayerInfo});
}

Task<> OpenModalWatchAds(std::optional<Resource> reward, Callback onYesClick, Callback onNoClick,
                         bool disableBlurOnClose, bool hidePlayerInfo, std::string title, std::string content) {
  // Filled by position, so the order must follow ModalWatchAdsData; disableBlurOnClose lands in
  // showUIOnClose.
  ModalWatchAdsData data{reward,         std::move(title),      std::move(content),  disableBlurOnClose,
                         hidePlayerInfo, std::move(onYesClick), std::move(onNoClick)};
  return OpenModalAbove(ModalKeys::WatchAds, {std::move(data)});
}

void OpenModalIsland(int mapId) { OpenModal(ModalKeys::SelectIsland, {mapId}).Forget(); }

void ShowItemToExchange() { OpenModal(ModalKeys::Storage, {0, 0}).Forget(); }

void AddListener(const Ref<Button>& button, const Object* owner, Callback onClick, Sfx sfx) {
  // The sound is requested even when onClick is empty, and always before it runs.
  button->Clicked.Add(*owner, [onClick = std::move(onClick), sfx] {
    AudioManager::Current().PlaySfx(sfx);
    if (onClick) onClick();
  });
}

// Removes every handler of the button, those of other owners too.
void RemoveAllListeners(const Ref<Button>& button) { button->Clicked.Clear(); }

void SetGrayScaleMaterial(const Component& view, bool isActive) { view.GetNode().GetOrAdd<Rect>().IsGrey = !isActive; }

void SetAnchorZero(Node& node, Node& parent, bool isActive) {
  // The parent comes first, since offset, turn and scale are relative to it.
  node.SetParent(parent);
  Rect* rect = node.Get<Rect>();
  rect ? rect->SetOffset(Vec2(0)) : node.SetLocalPosition(Vec2(0));
  node.SetLocalRotation(0);
  node.SetLocalScale(1);
  // Last, so a node that was inactive appears only once it is in place.
  node.SetActive(isActive);
}

}  // namespace Game::Scripts::UiExtension
