/*
 * Groups an event's quests into chains and shows each chain as a row for the quest it has reached.
 * GenerateData pairs table rows with the player's records and sorts the chains; SetData gives one
 * to a cell, and UpdateData redraws it from CurrentIndex. The records are shared with the player's
 * state, so a redraw sees new progress without new data. Claiming sends a request, and
 * OnQuestComplete hands on the rewards before moving the row along.
 */
#include "events/view/event_quests/event_quest_item_view.h"

#include "gamedata/tables/event_tables.h"
#include "kernel/domain/state/player.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "quests/view/quest_util.h"
#include "ui/modals/game_modal.h"
#include "ui/view.h"
#include "ui/widgets/resource_view.h"
#include "world/domain/current_island.h"
#include "world/view/finders/find_utils.h"

namespace Game::Scripts::UI {

using Vode::Quest::QuestState;

std::vector<EventQuestData> EventQuestData::GenerateData(int eventType) {
  const auto* config = VodeLoader::GetCsv<Csv::EventConfig>().configs.Find(eventType);
  if (!config) return {};
  std::vector<EventQuestData> chains;
  for (const int mapId : config->mapList) {
    for (const auto& [key, rows] : VodeLoader::GetCsv<Csv::QuestData>().GetQuest(mapId, QuestDisplayType::EVENT_TASK)) {
      EventQuestData chain{.QuestEntries = rows};
      for (const auto* row : rows) {
        if (const auto* quest = Player::Quest().Quests.Find(row->questId)) chain.BaseQuests.push_back(*quest);
      }
      // A chain with a missing record is dropped whole. That keeps index i the same quest in
      // QuestEntries and BaseQuests, which the rest of the code relies on.
      if (chain.BaseQuests.size() == rows.size()) chains.push_back(std::move(chain));
    }
  }
  std::ranges::stable_sort(chains, std::less());
  return chains;
}

// Stops at the last quest even when it is claimed, so State() is DONE only once the whole chain
// is. States DONE, DONE, DONE_NOT_CLAIM give 2.
size_t EventQuestData::CurrentIndex() const {
  size_t index = 0;
  while (index + 1 < BaseQuests.size() && BaseQuests[index]->State == QuestState::DONE) ++index;
  return index;
}

bool EventQuestData::operator<(const EventQuestData& other) const {
  const auto order = [](const EventQuestData& chain) {
    // False sorts before true: claimable chains give (false, false), those in progress (true,
    // false) and finished ones (true, true). The first quest's id settles ties, so a chain keeps
    // its place within its group as it advances.
    return std::tuple(chain.State() != QuestState::DONE_NOT_CLAIM, chain.State() == QuestState::DONE,
                      chain.QuestEntries.front()->questId);
  };
  return order(*this) < order(other);
}

void EventQuestItemView::Bind(Binder& bind) {
  bind(_frameClaim, "frame_claim");
  bind(_frameDone, "frame_done");
  bind(_frameReward, "reward");
  bind(_imgQuest, "icon_target");
  bind(_txtTitle, "quest_name");
  bind(_txtProgress, "progress/label");
  bind(_slider, "progress");
  bind(_buttonFind, "button_find");
  bind(_buttonClaim, "button_claim");
  bind(_stars, "stars");
}

void EventQuestItemView::OnCreate() {
  AddListener(_buttonFind, this, &EventQuestItemView::OnClickFind);
  AddListener(_buttonClaim, this, &EventQuestItemView::OnClickClaim);
}

void EventQuestItemView::SetData(EventQuestData data, GameModal& rootModal, ClaimAction claimAction) {
  _data = std::move(data);
  _rootModal = rootModal;
  _claimAction = std::move(claimAction);
  // A cell can be given new data while still subscribed; without this it would handle each message
  // twice.
  _subscriptions.Clear();
  _subscriptions.On<Vode::Quest::QuestCompleteOutbound>(this, &EventQuestItemView::OnQuestComplete);
  _subscriptions.On<Vode::Quest::QuestChangeOutbound>([this] { OnQuestChange(); });
  UpdateData();
}

void EventQuestItemView::UpdateData() {
  const auto& quest = *_data.BaseQuests[_data.CurrentIndex()];
  _currentQuest = _data.QuestEntries[_data.CurrentIndex()];
  const bool isDoneAll = quest.State == QuestState::DONE;
  const bool isCanClaim = quest.State == QuestState::DONE_NOT_CLAIM;
  _frameDone->SetActive(isDoneAll);
  _frameClaim->SetActive(isCanClaim);
  _buttonClaim->SetActive(isCanClaim);
  _buttonFind->SetActive(!isCanClaim && !isDoneAll);

  const auto& target = _currentQuest->targets.front();
  const int64_t counted = quest.Progresses.empty() ? 0 : quest.Progresses.front();
  // A claimed quest shows its full target, whatever its counter holds.
  const int64_t progress = isDoneAll ? target.targetNumber : counted;
  _txtTitle->SetText(Quest::QuestUtil::GetQuestName(*_currentQuest));
  _imgQuest->SetSprite(SpriteUtils::GetSpriteQuestTarget(_currentQuest->questType, target));
  _txtProgress->SetText(fmt::format("{}/{}", progress, target.targetNumber));
  // The floor of 1 keeps a target of zero from dividing by zero.
  _slider->SetFill(static_cast<float>(progress) / static_cast<float>(std::max(target.targetNumber, 1)));
  ShowStars();
  ShowReward();
}

void EventQuestItemView::ShowStars() {
  for (size_t i = 0; i < _stars.size(); ++i) {
    const bool isInChain = i < _data.BaseQuests.size();
    // Compares by the order of the QuestState values, so reordering that enum would change which
    // stars are lit.
    const bool isEarned = isInChain && _data.BaseQuests[i]->State >= QuestState::DONE_NOT_CLAIM;
    _stars[i]->SetActive(isInChain);
    _stars[i]->SetSprite(isEarned ? "kit/star" : "kit/star_empty");
    _stars[i]->GetRect().SetAlpha(i <= _data.CurrentIndex() ? 1 : 0.5f);
  }
}

void EventQuestItemView::ShowReward() {
  const auto* rewards = VodeLoader::GetCsv<Csv::QuestRewardData>().GetRewards(_currentQuest->questId);
  const bool isShown = rewards && !rewards->empty() && _data.State() != QuestState::DONE;
  _frameReward->SetActive(isShown);
  if (isShown) _frameReward->Set(rewards->front());
}

void EventQuestItemView::OnClickClaim() {
  VodeMessenger::PublishInbound(Vode::Quest::QuestCompleteInbound{.QuestId = _currentQuest->questId});
}

void EventQuestItemView::OnQuestComplete(const Vode::Quest::QuestCompleteOutbound& result) {
  if (!result.IsSuccess() || result.QuestId != _currentQuest->questId) return;
  // Must come before UpdateData, which can put the next quest's reward in this frame or hide it,
  // and which moves _currentQuest on.
  _claimAction(result.Rewards, _frameReward->GetRect().ScreenBounds().Center());
  UpdateData();
}

// Work that goes on behind the modal counts here at once. A claimed quest moves the chain on by its own result, which
// carries the rewards.
void EventQuestItemView::OnQuestChange() {
  // After a claim in mid-chain the index already points at the next entry, so the redraw is left
  // to OnQuestComplete, whose id test needs the old _currentQuest. Claiming the last quest leaves
  // the index in place, so this redraws then too.
  if (_data.QuestEntries[_data.CurrentIndex()] == _currentQuest) UpdateData();
}

void EventQuestItemView::OnClickFind() {
  if (_currentQuest->mapId == Map::CurrentIsland::Id()) {
    // Captures the table row and not this cell, so the search needs nothing from the view once the
    // modal has closed.
    _rootModal->CloseThen([row = _currentQuest] { FindUtils::FindTargetByEntry(*row); }).Forget();
  } else {
    UiExtension::PopThenPushModal(ModalKeys::SelectIsland, *_rootModal, {_currentQuest->mapId}).Forget();
  }
}

}  // namespace Game::Scripts::UI
