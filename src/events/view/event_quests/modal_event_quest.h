// An event's task board: its quest chains under its row of gifts. It closes itself when the event ends.
#pragma once

#include "events/view/event_quests/event_quest_item_view.h"
#include "events/view/event_quests/event_quest_milestone_view.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts {
class TextTimerCountdown;
}

namespace Game::Scripts::UI {

class ModalEventQuest : public GameModal {
 public:
  static constexpr int LIMIT_FLYING_TICKETS = 20;

  void Initialize(const Arguments& args) override;
  void DidPushEnter() override;

 private:
  void Bind(Binder& bind) override;
  void ShowFlyingItem(const std::vector<Resource>& rewards, Vec2 start);

  Ref<Label> _textTitle;
  Ref<TextTimerCountdown> _timer;
  Ref<RecyclingList> _scroller;
  Ref<EventQuestMilestoneView> _milestoneView;
  Ref<Node> _targetFlyingItem;
  // Sorted once, so that no row moves under the player's finger.
  std::vector<EventQuestData> _eventQuestData;
  std::optional<Resource> _targetReward;
};

}  // namespace Game::Scripts::UI
