/*
 * Runs the slots of the dining modal, from laying a dish to eating the lot. A chosen food goes
 * into the first empty slot, and after each laying or taking back RefreshSlots works out the
 * energy, the advert's bonus and the look of the buttons from what the slots hold. Eating sends
 * the laid food as a request, marked with whether an advert was watched, and the slots are emptied
 * only when a successful answer arrives.
 */
#include "production/view/dining/dining_table_slot_layout.h"

#include "gamedata/tables/advert_tables.h"
#include "gamedata/tables/player_tables.h"
#include "gamedata/tables/production_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "production/view/crafting/crafting_signals.h"
#include "production/view/dining/dining_signals.h"
#include "production/view/dining/dining_table_slot.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "shop/domain/adverts/ads_rewarded_manager.h"
#include "ui/view.h"

namespace Game::Scripts::VodeDiningTable {

namespace {

namespace CraftingSignals = Craft::CraftingSignals;

constexpr int AdvertSourceId = 2;

bool IsAdvertOnOffer() {
  auto& allowance = Player::DailyReward().AdsDiningTable;
  // Refreshed before the stack number is read below; at 0 there is no offer.
  allowance.RefreshAdsStack(FeatureType::ADS_DINING_TABLE);
  return TutorialManager::IsCompleted() && allowance.IsAdsUnlocked(FeatureType::ADS_DINING_TABLE).first &&
         allowance.StackNumber > 0;
}

}  // namespace

void DiningTableSlotLayout::Bind(Binder& bind) {
  bind(_slotHolder, "slots");
  bind(_buttonEating, "button_eat");
  bind(_buttonAds, "button_ads");
  bind(_totalEnergyText, "button_eat/amount");
  bind(_bonusEnergyText, "button_ads/amount");
}

void DiningTableSlotLayout::OnCreate() {
  AddListener(_buttonEating, this, &DiningTableSlotLayout::OnClickEat);
  AddListener(_buttonAds, this, &DiningTableSlotLayout::OnClickViewAds);
}

void DiningTableSlotLayout::OnEnable() {
  _subscriptions.On<Item::FoodEatOutbound>(this, &DiningTableSlotLayout::EatOutboundCallback);
  _subscriptions.On(CraftingSignals::OnChose,
                    [this](const Csv::CraftingItemData::Entry& food) { SetDataCurrentSlot(food.itemType); });
  _subscriptions.On(CraftingSignals::CheckHasAvailableSlot, this, &DiningTableSlotLayout::CheckForStartCrafting);
  _subscriptions.On(DiningSignals::OnCancel, this, &DiningTableSlotLayout::RefreshSlots);
}

void DiningTableSlotLayout::SetData(int numberSlot) {
  _diningTableSlots.Clear();
  for (int index = 0; index < numberSlot; ++index) _diningTableSlots.Add(*_slotHolder).ClearData();
  // With no slots there is no first one to register, and the index would be out of range.
  if (numberSlot > 0) TutorialManager::DefineButton(TutorialKey::BUTTON_SLOT_FOOD, _diningTableSlots[0].GetRect());
  RefreshSlots();
  TutorialManager::DefineButton(TutorialKey::BUTTON_EAT_FOOD, _buttonEating->GetRect());
}

// The slots are searched in order, so a gap is filled before the places after it: with the first
// and third taken, the next dish goes into the second. Null means that the table is full.
DiningTableSlot* DiningTableSlotLayout::CalculateAvailableSlot() const {
  const auto found = std::ranges::find_if(_diningTableSlots, [](const auto& slot) { return slot->IsEmpty(); });
  return found == _diningTableSlots.end() ? nullptr : found->Get();
}

std::vector<int> DiningTableSlotLayout::LaidFood() const {
  std::vector<int> laid;
  for (const auto& slot : _diningTableSlots) {
    if (const auto food = slot->Food()) laid.push_back(*food);
  }
  return laid;
}

void DiningTableSlotLayout::ShowAvailableSlot() {
  if (DiningTableSlot* slot = CalculateAvailableSlot()) slot->Highlight(true);
}

void DiningTableSlotLayout::CheckForStartCrafting() {
  const bool hasRoom = CalculateAvailableSlot();
  // The answer goes out in both cases, so whoever asked hears of a full table as well as of a free
  // place.
  VodeMessenger::Publish(CraftingSignals::IsHasAvailableSlot, hasRoom);
  if (!hasRoom) ToastUtils::Show(LocalizationUtils::GetCommon("full_slot"));
}

void DiningTableSlotLayout::SetDataCurrentSlot(int itemType) {
  // Needs an empty slot, so a food should be chosen only after CheckForStartCrafting has reported
  // room.
  Ref(CalculateAvailableSlot())->SetData(itemType);
  RefreshSlots();
  // Ends the hint that OnClickEat starts when the table is bare, now that a dish lies on it.
  TutorialManager::ActiveTutorialEatFood(false);
  TutorialManager::PublishTutorial(TutorialEvent::OnCompleteDragFood, true);
}

void DiningTableSlotLayout::RefreshSlots() {
  const std::vector<int> laid = LaidFood();
  // Summed from zero each time and not adjusted, so a dish taken back cannot leave a remainder:
  // 10, 10 and 5 give 25, and without the 5 the next pass gives 20.
  _totalEnergy = 0;
  for (const int food : laid) {
    _totalEnergy += VodeLoader::GetCsv<Csv::FoodData>().data.GetOrDefault(food).reward.resourceNumber;
  }
  // Must follow the sum, as the bonus depends on the total.
  _bonusEnergy = VodeLoader::GetCsv<Csv::AdsDiningTableConfig>().Config.GetBonusNumber(_totalEnergy);
  // Kept in a member so that a tap on the eat button goes by the same answer that showed or hid
  // the advert button.
  _isCanWatchAds = !laid.empty() && IsAdvertOnOffer();
  _totalEnergyText->SetNumber(_totalEnergy);
  _bonusEnergyText->SetText(fmt::format("+{}", _bonusEnergy));
  _buttonAds->SetActive(_isCanWatchAds);
  // Grey while the table is bare, though a tap on it still shows how a dish is laid, or that there is none.
  UiExtension::SetGrayScaleMaterial(*_buttonEating, !laid.empty());
}

void DiningTableSlotLayout::OnClickEat() {
  // An advert under way eats the dishes itself when it answers.
  if (_isAwaitingAdvert) return;
  if (LaidFood().empty()) {
    if (Player::Item().GetNumberFood() > 0) return TutorialManager::ActiveTutorialEatFood(true);
    return ToastUtils::Show(LocalizationUtils::GetGameUI("No_food_left"));
  }
  // With an advert on offer the player is asked first and sees the total with the bonus, so 25 and
  // a bonus of 5 show as 30. One callback leads to the advert, the other eats without it.
  if (!_isCanWatchAds) return Eat(false);
  const Ref layout(this);
  UiExtension::OpenModalWatchAds(
      Resource::Money(MoneyType::ENERGY, _totalEnergy + _bonusEnergy), [layout] { layout->OnClickViewAds(); },
      [layout] { layout->Eat(false); })
      .Forget();
}

// An advert that fails costs only its bonus. Until the advert has answered, the table waits for it: another tap would
// eat the dishes without the bonus, and the watched advert would then find the table bare.
void DiningTableSlotLayout::OnClickViewAds() {
  // The exchange returns the old value: the first tap reads false, raises the flag and goes on,
  // while a second reads true and stops.
  if (std::exchange(_isAwaitingAdvert, true)) return;
  const Ref layout(this);
  // The modal may have closed before the advert answers, so the Ref is tested before use. The flag
  // is lowered after success and failure alike; if it stayed up, both buttons would ignore further
  // taps.
  const auto eat = [layout](bool isViewAds) {
    if (!layout) return;
    layout->_isAwaitingAdvert = false;
    layout->Eat(isViewAds);
  };
  auto& adverts = Singleton::Of<Manager::AdsRewardedManager>();
  // Set before the advert is shown, so that its answer finds the listener in place.
  adverts.SetAdsListener([eat](int) { eat(true); },
                         [eat](int code) {
                           ToastUtils::ShowLogicCode(code);
                           eat(false);
                         });
  adverts.ShowAds(AdsRewardPlacement::DINING_TABLE, EarnSource::AdsDiningTable, AdvertSourceId);
}

void DiningTableSlotLayout::Eat(bool isViewAds) {
  // The slots stay filled here, so the dishes are still laid if the request is refused.
  VodeMessenger::PublishInbound(Item::FoodEatInbound{.ItemTypes = LaidFood(), .IsViewAds = isViewAds});
}

void DiningTableSlotLayout::EatOutboundCallback(const Item::FoodEatOutbound& result) {
  if (!result.IsSuccess()) return ToastUtils::ShowLogicCode(result.ResultCode);
  // Cleared directly and not through the cancel signal, which would count the eaten food back into
  // the list.
  for (const auto& slot : _diningTableSlots) slot->ClearData();
  TutorialManager::PublishTutorial(TutorialEvent::OnClickEatFood, true);
}

}  // namespace Game::Scripts::VodeDiningTable
