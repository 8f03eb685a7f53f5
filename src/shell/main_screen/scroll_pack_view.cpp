/*
 * Rebuilds a strip of pack buttons from the offers open to the player, and swings it from end to
 * end on a timer. A reload empties the strip, then goes through the kinds of pack in a fixed
 * order; their buttons pass through RentButton, which drops a repeated pack id and refits the
 * width. Event packs come last, by a message whose answer may add buttons later. That answer and
 * the end of a drag start the swing, which then renews itself until a reload, a drag or another
 * answer cancels it.
 */
#include "shell/main_screen/scroll_pack_view.h"

#include "engine/render/view.h"
#include "engine/ui/scroll_view.h"
#include "events/domain/schedule/event_time_service.h"
#include "gamedata/tables/player_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_requirements.h"
#include "offers/domain/limited_offer_service.h"
#include "offers/domain/state/player_piggy_bank.h"
#include "services/domain/state/player_tracking.h"
#include "shell/main_screen/target_flying_item.h"
#include "shop/domain/purchases/messages.h"
#include "shop/domain/purchases/pack_lookups.h"
#include "shop/domain/purchases/purchase_utils.h"
#include "ui/view.h"

namespace Game::Scripts::UI {
namespace {

using namespace Vode::Purchase;

constexpr float AutoScrollInterval = 10;
// What the counters leave of the narrowest screen, one of the canvas's width; a wider one gives the strip the rest.
constexpr float NarrowestWidth = 675;

// A screen 200 wider than the reference gives 875; one narrower than the reference still gives
// 675, as the difference is held at zero.
float MaxWidth() { return NarrowestWidth + std::max(Screen::Size().x - Screen::ReferenceSize.x, 0.0f); }

const auto& Products() { return VodeLoader::GetCsv<Csv::IAPProduct>().data; }

// Gives no time where the pack lacks its row, trigger or offer, and the button then hides its
// timer. The piggy bank case relies on a bank being there, which TriggerPiggyBank checks before it
// rents the button.
std::optional<DateTime> GetEndTime(const std::string& packId) {
  PlayerDailyReward& daily = Player::DailyReward();
  switch (PurchaseUtils::GetProductType(packId)) {
    case IAPProductType::PIGGY_BANK: return Player::Tracking().PiggyBank->GetEndTime();
    case IAPProductType::EVENT_PACK: return Vode::Event::EventUtils::GetCurrentEventEndTime();
    case IAPProductType::SELECTION_PACK: {
      const auto* pack = VodeLoader::GetCsv<Csv::IAPSelectionPack>().data.Find(packId);
      const auto* trigger = daily.IAPOncePackTriggerTimes.Find(packId);
      if (!pack || !trigger) return {};
      // A pack triggered at 12:00 with an interval of 3600 ends at 13:00.
      return trigger->Time + std::chrono::seconds(pack->intervalInSeconds);
    }
    case IAPProductType::LIMITED_PACK: {
      const auto* offer = daily.GetLimitedOfferByProduct(packId);
      return offer ? std::optional(offer->CloseTime) : std::nullopt;
    }
    default: return {};
  }
}

// One that was declined stays on the strip, although it no longer opens by itself.
bool IsStarterPackOnSale(const Csv::IAPProduct::Entry& product) {
  const std::string& id = product.vodeProductId;
  if (product.productType != IAPProductType::ONE_TIME_PACK) return false;
  // One-time packs by type, but kept out of the starter offer by id.
  if (id == IAPConstant::PACK_GEM_ONCE_TIME || id == IAPConstant::PACK_ENERGY_ONCE_TIME) return false;
  const auto* trigger = Player::DailyReward().IAPOncePackTriggerTimes.Find(id);
  return Player::DailyReward().IsCanTriggerIAPOneTimePack(id) ||
         (trigger && trigger->State == IAPOncePackTriggerTime::NotBought);
}

}  // namespace

ProductIds ProductIdsOf(const std::vector<Csv::IAPEventPack::Entry>& packs) {
  ProductIds ids;
  for (const auto& pack : packs) ids.push_back(pack.vodeProductId);
  return ids;
}

void ButtonPack::Bind(Binder& bind) {
  ButtonCellView::Bind(bind);
  bind(_bgTimer, "timer");
}

void ButtonPack::SetupData(const ButtonPackData& data) {
  ButtonCellView::SetupData(data);
  _data = data;
  imgIcon->SetSprite(SpriteUtils::GetPackButtonIcon(PurchaseUtils::GetButtonGroupId(data.PackId)));
  const auto endTime = data.isHasTime ? GetEndTime(data.PackId) : std::nullopt;
  // Set both ways, since a pooled button may come back with the timer of its last pack.
  _bgTimer->SetActive(endTime.has_value());
  if (endTime) RegisterTime(*endTime);
}

void ButtonPack::OnEndTime() { VodeMessenger::Publish(Signals::ReloadPackButton, true); }

void ScrollPackView::Bind(Binder& bind) { bind(_scrollRect); }

void ScrollPackView::Initialize() {
  _subscriptions.On<IAPPurchaseOutbound>([](const IAPPurchaseOutbound& result) {
    if (result.IsSuccess()) VodeMessenger::Publish(Signals::UpdateUIGamePlay, true);
  });
  // A drag takes the strip over: it cancels the pending swing, and the full wait begins again once
  // the drag ends.
  _scrollRect->DragBegan.Add(*this, [this] { KillAutoScrollToNextPack(); });
  _scrollRect->DragEnded.Add(*this, [this] { ScheduleAutoScroll(); });
  PurchaseLimitedPackUtils::InitializeOpenedLimitedPacks();
}

void ScrollPackView::Reload() {
  KillAutoScrollToNextPack();
  _buttons.Clear();
  // With no pack to show, the strip stays at zero width.
  GetRect().SetWidth(0);
  // The order decides which kind keeps a pack id that two of them offer: the earlier one, with its
  // modal and timer.
  TriggerRemoveAds();
  TriggerSelectionPack();
  TriggerLimitedPack();
  TriggerStarterPack();
  TriggerPiggyBank();
  TriggerEventPack();
}

ButtonPack* ScrollPackView::FindButton(const std::string& packId) const {
  const auto found = std::ranges::find(_buttons, packId, [](const auto& button) { return button->Data().PackId; });
  return found == _buttons.end() ? nullptr : found->Get();
}

Ref<TargetFlyingItem> ScrollPackView::GetButtonPiggyBank() const {
  const auto& bank = Player::Tracking().PiggyBank;
  const ButtonPack* button = bank ? FindButton(bank->VodeProductId) : nullptr;
  return button ? button->GetNode().Get<TargetFlyingItem>() : nullptr;
}

void ScrollPackView::RentButton(const std::string& packId, bool isHasTime, const char* modal, Arguments args) {
  if (FindButton(packId)) return;
  ButtonPack& button = _buttons.Add(_scrollRect->Content().GetNode());
  // Whole buttons only, so that none stands cut at the strip's edge while the row is at rest.
  const float width = button.GetRect().Size().x;
  // The new button is already counted. At a button width of 150 and a limit of 675, four fit:
  // three buttons make the strip 450 wide, while six leave it at 600 and the rest are reached by
  // scrolling.
  const float shown = std::min(std::floor(MaxWidth() / width), static_cast<float>(_buttons.size()));
  GetRect().SetWidth(width * shown);
  button.GetNode().Name = "pack_" + packId;
  button.SetupData({{[modal, args] { UiExtension::OpenModal(modal, args).Forget(); }}, packId, isHasTime});
}

void ScrollPackView::TriggerRemoveAds() {
  const auto* product = PurchaseUtils::FindProduct(IAPConstant::REMOVE_ADS);
  if (!product || !PurchaseUtils::IsAvailablePackRemoveAds()) return;
  // The flag outlasts reloads, so this view sends the signal once, while the button is rented
  // again at each rebuild.
  if (!std::exchange(_isTriggeredRemoveAds, true)) VodeMessenger::Publish(Signals::TriggerRemoveAds, true);
  RentButton(product->vodeProductId, false, ModalKeys::RemoveAds);
}

void ScrollPackView::TriggerSelectionPack() {
  for (const auto& [key, pack] : VodeLoader::GetCsv<Csv::IAPSelectionPack>().data) {
    if (Player::DailyReward().IsCanTriggerIAPSelectionPack(key)) RentButton(key, true, ModalKeys::SelectionPack, {key});
  }
}

void ScrollPackView::TriggerLimitedPack() {
  Singleton::Of<Vode::LimitedOffer::LimitedOfferService>().RefreshOffer();
  OrderedMap<int, std::vector<IAPLimitedOffer>> groups;
  for (const IAPLimitedOffer& offer : Player::DailyReward().GetOpenedLimitedOffers()) {
    // An offer whose product has no row in the table gets no button.
    if (const auto* product = Products().Find(offer.ProductId)) groups[product->buttonGroupId].push_back(offer);
  }
  for (const auto& [group, offers] : groups) {
    ProductIds ids;
    for (const IAPLimitedOffer& offer : offers) ids.push_back(offer.ProductId);
    // One button stands for the group and counts down to its earliest close: offers that close at
    // 10:00 and 12:00 show 10:00, and the modal gets both ids. A group is made only when an offer
    // goes into it, so there is always a minimum.
    const auto firstToClose = std::ranges::min_element(offers, {}, &IAPLimitedOffer::CloseTime);
    RentButton(firstToClose->ProductId, true, ModalKeys::LimitedPack, {ids, true, false});
  }
}

void ScrollPackView::TriggerStarterPack() {
  ProductIds ids;
  for (const auto& [id, product] : Products()) {
    if (IsStarterPackOnSale(product)) ids.push_back(id);
  }
  // The starter packs share one button, which takes the id of the first in table order; the modal
  // receives the whole list.
  if (!ids.empty()) RentButton(ids.front(), false, ModalKeys::StarterPack, {ids, true, false});
}

void ScrollPackView::TriggerPiggyBank() {
  const auto bank = Player::Tracking().PiggyBank;
  if (!bank) return;
  bank->Refresh();
  if (bank->IsOpen() && bank->Row()) RentButton(bank->VodeProductId, true, ModalKeys::PiggyBank);
}

// The strip hears the event packs only from the rebuild that asked for them, and while their feature and event hold.
void ScrollPackView::TriggerEventPack() {
  _eventPackAnswer.Clear();
  if (!PlayerRequirementUtils::IsFeatureUnlocked(FeatureType::EVENT_PLAY) ||
      !Singleton::Of<Vode::Event::EventTimeService>().GetOpenEvent(true)) {
    return;
  }
  _eventPackAnswer.On<IAPEventPackGetOutbound>([this](const IAPEventPackGetOutbound& result) {
    // Cancelling first leaves one pending swing; a second would go on renewing itself beside it. A
    // failed answer starts the swing too.
    KillAutoScrollToNextPack();
    ScheduleAutoScroll();
    if (result.IsSuccess()) ShowEventPacks(result.Packs);
  });
  // Sent after subscribing, so that an answer given at once is heard as well.
  VodeMessenger::PublishInbound(IAPEventPackGetInbound());
}

void ScrollPackView::ShowEventPacks(const EventPackGroups& groups) {
  for (const auto& [group, packs] : groups) {
    if (!packs.empty()) RentButton(packs.front().vodeProductId, true, ModalKeys::EventPack, {ProductIdsOf(packs)});
  }
  // Listeners get the groups as they came, empty ones included.
  VodeMessenger::Publish(Signals::TriggerEventPack, groups);
}

void ScrollPackView::ScheduleAutoScroll() {
  After(AutoScrollInterval, [this] { AutoScrollToNextPack(); });
}

// A second for each button.
void ScrollPackView::AutoScrollToNextPack() {
  const float position = _scrollRect->NormalizedPosition();
  // Heads for the farther end. With five buttons at position 0.2 the target is 1, and the glide
  // takes 0.8 * 5 = 4 seconds.
  const float target = position < 0.5f ? 1 : 0;
  _scrollRect->GlideTo(target * _scrollRect->MaxPosition(),
                       std::abs(target - position) * static_cast<float>(_buttons.size()));
  // The next wait runs from the start of this glide, not from its end.
  ScheduleAutoScroll();
}

void ScrollPackView::KillAutoScrollToNextPack() {
  // Both steps are needed: a pending call would start a new glide, and a running glide would go on
  // moving the row.
  CancelDelayedCalls();
  _scrollRect->StopMovement();
}

}  // namespace Game::Scripts::UI
