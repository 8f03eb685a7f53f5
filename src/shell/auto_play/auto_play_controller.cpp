/*
 * Plays quests by awaiting one step after another: find the target, act on it, wait for the game's
 * signal, then call DoQuest for the next pass. DoQuest picks the quest, and DoActionWithQuest
 * starts the coroutine for its kind without awaiting it. They are held together by _currentChain:
 * raising it makes the waits of the running chain throw Cancelled, so the number must be raised
 * before a new chain starts. Costs are compared with the player's resources anew in each round,
 * since every find and clearing may change them.
 */
#include "shell/auto_play/auto_play_controller.h"

#include <algorithm>
#include <array>

#include "buildings/domain/building_requirements.h"
#include "buildings/view/building.h"
#include "engine/time/clocks.h"
#include "kernel/domain/resources/player_resource_utils.h"
#include "production/view/crafting/modal_crafting.h"
#include "quests/view/scroll_quest_view.h"
#include "shell/finders/source_finders.h"
#include "ui/ui_manager.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/view/finders/find_utils.h"
#include "world/view/map_manager.h"
#include "world/view/obstacle_signals.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::AutoPlay {
namespace {

using namespace Vode::Quest;
using Target = Csv::QuestData::EntryTarget;

// Seconds.
constexpr double ShortPause = 0.2, SelectionPause = 0.3, StepPause = 0.5, ReadingPause = 1, CraftingModalPause = 1.3;

// Positive when something is lacking: a cost of 10 with 4 owned gives 6, with 12 owned it gives
// -2.
int64_t Shortfall(const Resource& cost) { return cost.resourceNumber - PlayerResourceUtils::GetResourceNumber(cost); }

// An empty list of costs counts as payable.
bool IsEnoughUpgradeResource(const std::vector<Resource>& costs) {
  return std::ranges::all_of(costs, [](const Resource& cost) { return Shortfall(cost) <= 0; });
}

// Turns the first item that is short into a target for a RESOURCE_EARN find, with the shortfall as
// its number. Empty has two meanings: nothing is short, or only something other than an item is.
// Callers tell them apart with IsEnoughUpgradeResource.
std::optional<Target> CheckSingleMissingRequirement(const std::vector<Resource>& costs) {
  for (const Resource& cost : costs) {
    if (!cost.IsItem() || Shortfall(cost) <= 0) continue;
    return Target{static_cast<int>(Shortfall(cost)), ResourceType::ITEM, cost.resourceId};
  }
  return std::nullopt;
}

// Most quests name no cell: they mean the building to which the find has led.
std::optional<Cell> CellOfBuilding(const Target& target) {
  if (target.requirement2 != Target::Unset) return Cell{target.requirement2, target.requirement3};
  const auto building = Manager::FirstBuilding([&](const Buildings::Building& candidate) {
    // Origin ids are compared, so the building matches at whatever level it stands.
    return BuildingUtils::GetBuildingOriginId(candidate.Id) == BuildingUtils::GetBuildingOriginId(target.requirement1);
  });
  return building ? std::optional(building->TileMapPos) : std::nullopt;
}

bool AwaitsIntroduction(const BaseQuest& quest) {
  return quest.DisplayState == QuestDisplayState::SHOW_NOT_SEEN ||
         (quest.DisplayState != QuestDisplayState::SHOW_DOING && QuestExtension::IsHasConversation(quest.QuestId));
}

Ref<Craft::ModalCrafting> OpenCraftingModal() {
  // The cast gives null when another modal, or none, is on top; AutoResourceEarn uses this to tell
  // a workshop from an obstacle.
  return dynamic_cast<Craft::ModalCrafting*>(UiManager::Instance().Modals().Top());
}

}  // namespace

void AutoPlayController::Bind(Binder& bind) { bind(_toggle); }

void AutoPlayController::OnCreate() {
  _toggle->Changed.Add(*this, &AutoPlayController::EnableAuto);
  _subscriptions.On<QuestConversationOpenOutbound>([this] { OnOpenConversationHandler(); });
  // DoQuest stops at a quest that awaits its introduction; the end of the conversation sets it
  // going again.
  _subscriptions.On(Signals::FinishConversation, [this] { DoQuest(); });
  _subscriptions.On(Signals::DestroyLastScene, [this] { ++_currentChain; });
}

void AutoPlayController::EnableAuto(bool isEnable) {
  _isAutoPlay = isEnable;
  // Set silently, because DoQuest also calls this to switch the bot off and the toggle's own
  // Changed would lead back in here.
  _toggle->SetOnWithoutNotify(isEnable);
  ++_currentChain;
  DoQuest();
}

void AutoPlayController::OnOpenConversationHandler() {
  After(ReadingPause, [this] {
    // Tested after the pause, as the bot may have been switched off while the text was being read.
    if (_isAutoPlay) VodeMessenger::Publish(Signals::CloseModalForAutoPlay, true);
  });
}

void AutoPlayController::DoQuest() {
  if (!_isAutoPlay || MapManager::IsDestroy()) return;
  const Ref<Quest::ScrollQuestView> list =
      UiManager::Instance().Screens().GetNode().GetInChildren<Quest::ScrollQuestView>();
  bool isAnyUnplayable = false;
  for (const auto& quest : list->BaseQuestByMap.Values()) {
    const auto* row = VodeLoader::GetCsv<Csv::QuestData>().data.Find(quest->QuestId);
    if (!row || row->mapId != Map::CurrentIsland::Id() || quest->State != QuestState::DOING) continue;
    // Neither starts a chain nor goes on to later quests: the conversation comes first.
    if (AwaitsIntroduction(*quest)) return;
    if (DoActionWithQuest(quest, *row)) return;
    isAnyUnplayable = true;
  }
  // It passes over a quest that it cannot play, and switches itself off only when nothing here is left that it can;
  // a switch that shows off never goes on playing.
  if (isAnyUnplayable) EnableAuto(false);
}

bool AutoPlayController::DoActionWithQuest(const Shared<BaseQuest>& quest, const Csv::QuestData::Entry& row) {
  constexpr std::array Playable{QuestType::OBSTACLE_EXPLOIT, QuestType::BUILDING_CONSTRUCT, QuestType::CRAFT_START,
                                QuestType::RESOURCE_EARN};
  // Tested before the number is raised, so a quest of another kind leaves a running chain alone.
  if (std::ranges::find(Playable, row.questType) == Playable.end()) return false;
  ++_currentChain;
  switch (row.questType) {
    case QuestType::OBSTACLE_EXPLOIT: AutoObstacleExploit(quest, row.targets).Forget(); break;
    case QuestType::BUILDING_CONSTRUCT: AutoBuildingConstruct(row.targets.front()).Forget(); break;
    case QuestType::CRAFT_START: AutoCraftStart(row.targets.front()).Forget(); break;
    default: AutoResourceEarn(row.targets.front()).Forget();
  }
  return true;
}

Task<> AutoPlayController::AutoObstacleExploit(Shared<BaseQuest> quest, std::vector<Target> targets) {
  for (size_t i = 0; i < targets.size(); ++i) {
    // Progress is read again after each obstacle: with 1 of 3 done, two more rounds follow. The
    // quest is held by a Shared, so it outlives the waits.
    while (quest->State == QuestState::DOING && quest->Progresses.at(i) < targets[i].targetNumber) {
      co_await AutoTaskFindQuestTarget(QuestType::OBSTACLE_EXPLOIT, targets[i]);
      co_await Pause(SelectionPause);
      co_await AutoTaskExploit();
    }
  }
  co_await Pause(StepPause);
  DoQuest();
}

// Each round finds the building, closes what the find has opened and reads the next step's costs.
// If they cannot be paid, it gathers and starts over with the find, because gathering has moved
// the selection to obstacles.
Task<> AutoPlayController::AutoBuildingConstruct(Target target) {
  for (;;) {
    co_await AutoTaskFindQuestTarget(QuestType::BUILDING_CONSTRUCT, target);
    co_await Pause(ReadingPause);
    VodeMessenger::Publish(Signals::CloseModalForAutoPlay, true);
    co_await Pause(ShortPause);

    const std::optional<Cell> cell = CellOfBuilding(target);
    if (!cell) co_return;
    const auto step = BuildingDataUtils::GetConstruction(target.requirement1, Map::CurrentIsland::Id(), *cell);
    if (!step) co_return;
    if (IsEnoughUpgradeResource(step->costs)) {
      co_await AutoTaskUpgradeBuilding(*cell);
      co_await Pause(StepPause);
      co_return DoQuest();
    }
    if (!co_await Gather(step->costs)) co_return;
  }
}

Task<> AutoPlayController::AutoCraftStart(Target target) {
  for (;;) {
    co_await AutoTaskFindQuestTarget(QuestType::CRAFT_START, target);
    co_await Pause(CraftingModalPause);
    const std::optional<Costs> unpaid = co_await CraftSelected();
    // No costs means that the recipe was started, or that there was none to start; either way this
    // chain has nothing left to do.
    if (!unpaid || !co_await Gather(*unpaid)) co_return;
  }
}

// Goes down to a missing ingredient and back. Say the target's recipe needs 5 of an item and 2 are
// owned: the first round returns the costs, the next seeks the missing 3 and clears an obstacle.
// Once 5 are owned, the target is sought again and its recipe started. An obstacle cleared with no
// recipe pending ends the chain with a new pass.
Task<> AutoPlayController::AutoResourceEarn(Target target) {
  // Of the recipe met last: an ingredient may have to be crafted in its turn.
  std::optional<Costs> unpaid;
  for (std::optional<Target> sought = target; sought;) {
    co_await AutoTaskFindQuestTarget(QuestType::RESOURCE_EARN, *sought);
    co_await Pause(CraftingModalPause);
    if (OpenCraftingModal()) {
      unpaid = co_await CraftSelected();
      if (!unpaid) co_return;
    } else {
      co_await AutoTaskExploit();
      if (!unpaid) co_return DoQuest();
    }
    sought = IsEnoughUpgradeResource(*unpaid) ? target : CheckSingleMissingRequirement(*unpaid);
  }
}

Task<bool> AutoPlayController::Gather(Costs costs) {
  // One obstacle is cleared in each round, and the shortfall is then worked out afresh.
  while (const std::optional<Target> missing = CheckSingleMissingRequirement(costs)) {
    co_await AutoTaskFindQuestTarget(QuestType::RESOURCE_EARN, *missing);
    co_await Pause(StepPause);
    co_await AutoTaskExploit();
  }
  co_return IsEnoughUpgradeResource(costs);
}

Task<std::optional<AutoPlayController::Costs>> AutoPlayController::CraftSelected() {
  const Ref<Craft::ModalCrafting> modal = OpenCraftingModal();
  Craft::ItemCraftView* recipe = modal ? modal->GetCurrentSelectedItemView() : nullptr;
  if (!recipe) co_return std::nullopt;
  // Copied, since the costs are still needed after the modal has gone. Whether they can be paid is
  // settled before OnSelect, which may spend them.
  const Costs costs = recipe->Data()->Data.costs;
  const bool isEnough = IsEnoughUpgradeResource(costs);
  if (isEnough) recipe->OnSelect();

  co_await Pause(isEnough ? StepPause : ShortPause);
  if (modal) modal->OnClickClose(true).Forget();
  // The reference turns null when the modal is destroyed; going on earlier could let the next step
  // take it for a newly opened one.
  co_await Until([modal] { return !modal; });
  if (!isEnough) co_return costs;
  co_await Pause(StepPause);
  DoQuest();
  co_return std::nullopt;
}

Task<> AutoPlayController::AutoTaskFindQuestTarget(int questType, Target target) {
  bool isFound = false;
  SubscriptionBag answer;
  // Subscribed before the find is sent, so an answer given during the call is not missed. The
  // finder publishes this signal only on success.
  answer.On(Signals::ReturnQuestTargetResult, [&] { isFound = true; });
  FindUtils::FindTargetByEntryTarget(questType, target);
  co_await Until([&] { return isFound; });
}

Task<> AutoPlayController::AutoTaskExploit() {
  bool isCleared = false;
  SubscriptionBag answer;
  answer.On(Signals::ExploitObstacleSuccess, [&] { isCleared = true; });
  MapManager::Instance()->pickItemController->ExploitCurrentSelectObstacle();
  co_await Until([&] { return isCleared; });
}

Task<> AutoPlayController::AutoTaskUpgradeBuilding(Cell cell) {
  using Vode::Building::BuildingUpgradeOutbound;
  bool isAccepted = false;
  SubscriptionBag answer;
  answer.On<BuildingUpgradeOutbound>([&](const BuildingUpgradeOutbound& result) {
    // The message also reports other buildings and failures; only a success at this cell ends the
    // wait.
    if (result.IsSuccess() && result.Position == cell) isAccepted = true;
  });
  BuildingUtils::PublishUpgradeBuilding(cell, false);
  co_await Until([&] { return isAccepted; });
}

Task<> AutoPlayController::Until(std::function<bool()> isDone) {
  // Remembers the number at the start of the wait. If it was 7 and the toggle makes it 8, the wait
  // wakes and throws, which unwinds the coroutines awaiting it. Cancelling wins even when isDone
  // holds in the same moment.
  const uint32_t chain = _currentChain;
  co_await WaitUntil([&] { return chain != _currentChain || isDone(); });
  if (chain != _currentChain) throw Cancelled();
}

Task<> AutoPlayController::Pause(double seconds) {
  return Until([end = FrameClock::Time() + seconds] { return FrameClock::Time() >= end; });
}

}  // namespace Game::Scripts::AutoPlay
