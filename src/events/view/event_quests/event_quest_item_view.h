// One chain of an event's quests, as a row that shows the quest which the player has reached.
#pragma once

#include <functional>

#include "engine/ui/recycling_list.h"
#include "quests/domain/messages.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {
class GameModal;
}

namespace Game::Scripts::UI {

struct EventQuestData {
  // Those of the event for whose every quest the player has a record, in display order.
  static std::vector<EventQuestData> GenerateData(int eventType);

  // The first quest that has not been claimed; the last one once all have.
  size_t CurrentIndex() const;
  Vode::Quest::QuestState State() const { return BaseQuests[CurrentIndex()]->State; }
  // Claimable, then in progress, then finished.
  bool operator<(const EventQuestData& other) const;

  // Never empty, and of one length.
  std::vector<const Csv::QuestData::Entry*> QuestEntries;
  std::vector<Shared<Vode::Quest::BaseQuest>> BaseQuests;
};

class EventQuestItemView : public ListCell {
 public:
  static constexpr char Address[] = "event_quest_item_view";
  // Takes the rewards and their place on the screen.
  using ClaimAction = std::function<void(const std::vector<Resource>&, Vec2)>;

  void SetData(EventQuestData data, GameModal& rootModal, ClaimAction claimAction);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override { _subscriptions.Clear(); }
  void UpdateData();
  void ShowStars();
  void ShowReward();
  void OnClickClaim();
  void OnClickFind();
  void OnQuestComplete(const Vode::Quest::QuestCompleteOutbound& result);
  void OnQuestChange();

  Ref<Node> _frameClaim, _frameDone;
  Ref<ResourceView> _frameReward;
  Ref<Image> _imgQuest;
  Ref<Label> _txtTitle, _txtProgress;
  Ref<Slider> _slider;
  Ref<Button> _buttonFind, _buttonClaim;
  std::vector<Ref<Image>> _stars;

  EventQuestData _data;
  const Csv::QuestData::Entry* _currentQuest = nullptr;
  Ref<GameModal> _rootModal;
  ClaimAction _claimAction;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
