/*
 * Shows one job of a workshop's queue and turns clicks on it into requests that carry the job and
 * its building's position. SetData and ClearData replace the whole job and then call ShowState,
 * which derives the visible controls and the timer registration from it. While a job runs, the
 * timed update redraws the countdown and at its end publishes RefillData, so that the row rebuilds
 * its slots. The speed-up button works on its own copy of the job, which SetData hands over.
 */
#include "production/view/crafting/crafting_slot.h"

#include "kernel/base/time/time_manager.h"
#include "production/domain/ads_speed_up_config.h"
#include "production/domain/boost_up/boost_up_utils.h"
#include "production/domain/crafting/messages.h"
#include "production/view/beginner_hand.h"
#include "production/view/crafting/crafting_signals.h"
#include "production/view/crafting/crafting_slot_speed_up_button.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/view.h"
#include "ui/widgets/boost_up_icon.h"

namespace Game::Scripts::Craft {
namespace {

using namespace Vode::Craft;

// The job must have a building, so an empty slot must not get here.
template <class Request>
void Send(const CraftingSlot::CraftData& job) {
  VodeMessenger::PublishInbound(Request{.Craft = job.craft, .Position = job.building->GetPosition()});
}

void OnAdsClick(const CraftingSlot::CraftData& job) {
  const CraftingWatchAdsInbound request{.PlacementId = AdsRewardPlacement::CRAFTING,
                                        .ItemType = job.itemType,
                                        .Craft = job.craft,
                                        .Position = job.building->GetPosition()};
  auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
  // The request is captured by value, so the reward goes to the job that was clicked even if the
  // slot is refilled while the advert plays.
  adverts.SetAdsListener([request](int) { VodeMessenger::PublishInbound(request); },
                         [](int code) { ToastUtils::ShowLogicCode(code); });
  adverts.ShowAds(AdsRewardPlacement::CRAFTING, EarnSource::AdsCrafting, job.itemType);
}

}  // namespace

int64_t CraftingSlot::CraftData::TimeRemain() const {
  return TimeManager::GetCountDownTime(craft->StartTime, interval);
}

void CraftingSlot::Bind(Binder& bind) {
  bind(_itemIcon, "item");
  bind(_buttonSelect, "button_select");
  bind(_buttonClaim, "button_claim");
  bind(_rectCraftItem, "button_claim/hand_target");
  bind(_rectSpeedUp, "button_speed_up/hand_target");
  bind(_buttonCancel, "button_cancel");
  bind(_buttonSpeedUp, "button_speed_up");
  bind(_countdownTime, "time");
  bind(_highlight, "highlight");
}

void CraftingSlot::OnCreate() {
  AddListener(_buttonSelect, this, &CraftingSlot::OnClickSpeedUp);
  AddListener(_buttonClaim, this, &CraftingSlot::OnClickClaim);
  AddListener(_buttonCancel, this, &CraftingSlot::OnClickCancel);
}

void CraftingSlot::ClearData() {
  craftData = {};
  ShowState();
}

void CraftingSlot::SetData(CraftData data) {
  craftData = std::move(data);
  // Has to precede ShowState, because ShowCountDown makes the button price its own copy of the
  // job.
  _buttonSpeedUp->Initialize(craftData);
  _itemIcon->SetSprite(SpriteUtils::GetResourceSprite(ResourceType::ITEM, craftData.itemType));
  ShowState();
  if (!Is(CraftState::WAITING)) TutorialManager::PublishTutorial(TutorialEvent::OnStartCrafting, true);
}

void CraftingSlot::ShowState() {
  Highlight(false);
  _itemIcon->SetActive(!IsEmpty());
  _buttonSelect->SetActive(IsCrafting());
  _buttonSpeedUp->SetActive(IsCrafting());
  _countdownTime->SetActive(IsCrafting());
  _buttonCancel->SetActive(Is(CraftState::WAITING));
  _buttonClaim->SetActive(IsCompleted());
  // Dropped in every case and taken again only for a running job, so a refill never leaves an
  // emptied or finished slot on the timer.
  TimeUpdateService::Unregister(*this);
  if (!IsCrafting()) return;
  ShowCountDown();
  TimeUpdateService::Register(*this);
}

void CraftingSlot::ShowCountDown() {
  _countdownTime->SetText(TimeManager::GetTimeForDisplay(craftData.TimeRemain()));
  _buttonSpeedUp->UpdateUI();
}

Task<> CraftingSlot::UpdateAtFixedInterval() {
  // Another slot's refill may have emptied this one within the same tick.
  if (!IsCrafting()) return {};
  // For a job of 30 seconds, a tick 29 seconds after the start redraws the time, and one at 30
  // seconds asks for a refill. The stored state is a snapshot and stays CRAFTING until the row
  // sets it anew.
  if (TimeManager::Time() - craftData.craft->StartTime < std::chrono::seconds(craftData.interval)) {
    ShowCountDown();
  } else {
    VodeMessenger::Publish(CraftingSignals::RefillData, true);
  }
  return {};
}

void CraftingSlot::OnClickClaim() {
  // The result refills the slot.
  const CraftData job = craftData;
  Send<CraftClaimInbound>(job);
  BeginnerHand::Hide();
  if (job.onTutorialBeginner) job.onTutorialBeginner();
}

void CraftingSlot::OnClickCancel() { Send<CraftCancelInbound>(craftData); }

// Reached by a click on the slot itself and by the row, which offers to speed up its first running
// job when the queue is full.
void CraftingSlot::OnClickSpeedUp() {
  if (IsCrafting()) _buttonSpeedUp->OnClick();
}

void CraftingSlot::ShowTutorialClaim() const { BeginnerHand::PointAt(&*_rectCraftItem); }

void CraftingSlot::ShowTutorialSpeedUp() const { BeginnerHand::PointAt(&*_rectSpeedUp); }

void CraftingSlotSpeedUpButton::Bind(Binder& bind) {
  bind(_btnSpeedUp);
  bind(_priceTag);
}

void CraftingSlotSpeedUpButton::OnCreate() { AddListener(_btnSpeedUp, this, &CraftingSlotSpeedUpButton::OnClick); }

void CraftingSlotSpeedUpButton::OnClick() {
  const auto [price, originPrice] = _craftData.GetSpeedUpCost();
  BeginnerHand::Hide();
  // By value, because the slot may hold another job by the time the player answers.
  const Callback onGemClick = [job = _craftData] { Send<CraftSpeedUpInbound>(job); };
  // A free finish is requested at once, with no confirmation and no advert offered.
  if (price == 0) return onGemClick();
  if (!IsCanWatchAds()) {
    return UiExtension::OpenModalConfirmGem(price, originPrice, ConfirmSpendGem::SpeedUp, onGemClick, {},
                                            /*disableBlurOnClose=*/false, /*disablePlayerInfo=*/true)
        .Forget();
  }
  // The offer never exceeds what is left: if the limit were 60 seconds, a job with 40 left would
  // show 40, and one with 300 left would show 60.
  const int seconds =
      std::min(static_cast<int>(_craftData.TimeRemain()), Vode::Building::AdsSpeedUpConfig::CRAFTING_SPEED_UP_TIME);
  // Blur kept on close: the crafting modal stays open beneath, and the island's controls must not return over it.
  UiExtension::OpenModalSpeedUp(
      price, originPrice, seconds, onGemClick, [job = _craftData] { OnAdsClick(job); }, /*disableBlurOnClose=*/false)
      .Forget();
}

}  // namespace Game::Scripts::Craft
