// The strip of buttons for the offers that are on sale. When it is too long to show, it swings from end to end.
#pragma once

#include "foundation/signals.h"
#include "gamedata/tables/shop_tables.h"
#include "shell/main_screen/button_pack.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::UI {

class TargetFlyingItem;

// By display group.
using EventPackGroups = OrderedMap<int, std::vector<Csv::IAPEventPack::Entry>>;

std::vector<std::string> ProductIdsOf(const std::vector<Csv::IAPEventPack::Entry>& packs);

class ScrollPackView : public Widget {
 public:
  void Initialize();
  void Reload();
  // Empty while the bank is closed.
  Ref<TargetFlyingItem> GetButtonPiggyBank() const;

 private:
  void Bind(Binder& bind) override;
  void OnDestroy() override {
    _subscriptions.Clear();
    _eventPackAnswer.Clear();
  }

  ButtonPack* FindButton(const std::string& packId) const;
  // One for each pack id: a second is dropped.
  void RentButton(const std::string& packId, bool isHasTime, const char* modal, Arguments args = {});
  void TriggerRemoveAds();
  void TriggerSelectionPack();
  void TriggerLimitedPack();
  void TriggerStarterPack();
  void TriggerPiggyBank();
  void TriggerEventPack();
  void ShowEventPacks(const EventPackGroups& groups);

  void ScheduleAutoScroll();
  void AutoScrollToNextPack();
  void KillAutoScrollToNextPack();

  Ref<ScrollView> _scrollRect;
  PooledViews<ButtonPack> _buttons{ButtonPack::Address};
  bool _isTriggeredRemoveAds = false;
  SubscriptionBag _subscriptions, _eventPackAnswer;
};

}  // namespace Game::Scripts::UI

namespace Com::Orvan::Vode::Signals {
// The event packs that are on sale.
inline constexpr Channel<Game::Scripts::UI::EventPackGroups> TriggerEventPack{MessageType::TriggerEventPack};
}  // namespace Com::Orvan::Vode::Signals
