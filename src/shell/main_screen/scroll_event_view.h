// The strip of buttons for the timed event. Its countdowns also end one event and start the next.
#pragma once

#include "shell/main_screen/button_event.h"
#include "ui/assets/sprite_utils.h"
#include "ui/widgets/pooled_views.h"

namespace Com::Orvan::Vode::Event {
struct EventTime;
}

namespace Game::Scripts::UI {

class TargetFlyingItem;

class ScrollEventView : public Widget {
 public:
  void Reload();
  Task<> StartNewEvent();
  // Takes the player home from the island of an event that is over, and asks for the last ranking's reward.
  Task<> EndCurrentEvent();

  // Empty while the strip has no such button.
  Ref<TargetFlyingItem> GetButtonRanking() const { return GetButton(ButtonEventType::Ranking); }
  Ref<TargetFlyingItem> GetButtonEventQuest() const { return GetButton(ButtonEventType::EventQuest); }
  Ref<TargetFlyingItem> GetButtonPuzzle() const { return GetButton(ButtonEventType::AlbumPuzzle); }

 private:
  void OnEnable() override;
  void OnDisable() override { _subscriptions.Clear(); }
  void LateUpdate() override;

  void FitColumns();
  Ref<TargetFlyingItem> GetButton(ButtonEventType type) const;
  void FollowSeason(std::string season);
  void RentButton(const char* name, const ButtonEventData& data);
  void RentModalButton(const char* name, ButtonEventType type, const Vode::Event::EventTime& event, const char* modal);

  PooledViews<ButtonEvent> _buttons{ButtonEvent::Address};
  // The key of the season last shown, empty between events; none before the first reload.
  std::optional<std::string> _season;
  // The end of the last event in the schedule that was renewed for having ended.
  DateTime _renewedAfter = ZeroDateTime;
  SubscriptionBag _subscriptions;
  float _fittedHeight = 0;
};

}  // namespace Game::Scripts::UI
