// One gift on the event's row: the number of tickets that earns it, and its state.
#pragma once

#include <functional>
#include "events/view/gift_view.h"
#include "quests/domain/messages.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::UI {

class EventQuestMilestoneItemView : public Widget {
 public:
  static constexpr char Address[] = "event_quest_milestone_item";

  struct Milestone {
    Shared<Vode::Quest::BaseQuest> Quest;
    int Target = 0;
    std::vector<Resource> FixedRewards;
    // The player picks one of these.
    std::optional<std::vector<Resource>> SelectionRewards;
  };

  // The claim hides the bubble first: it is drawn above the modals, and so would stay over the choice of reward.
  void Initialize(Milestone milestone, std::function<void()> onShowReward, std::function<void()> onClaim);
  // With an amount, the target reads "35/50".
  void SetCurrentPoint(std::optional<int64_t> currentPoint);
  const Milestone& Data() const { return _data; }
  Node& Gift() const { return _gift->GetNode(); }
  bool IsClaimed() const { return _data.Quest->State == Vode::Quest::QuestState::DONE; }
  bool IsCanClaim() const { return _data.Quest->State == Vode::Quest::QuestState::DONE_NOT_CLAIM; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override { _subscriptions.Clear(); }
  void SetupUI();
  void OnClickReward();
  Task<> OnQuestCompleted(Vode::Quest::QuestCompleteOutbound result);

  Ref<Button> _buttonClick;
  Ref<GiftView> _gift;
  Ref<Label> _textTarget;
  Milestone _data;
  std::optional<int64_t> _currentPoint;
  std::function<void()> _onShowReward, _onClaim;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
