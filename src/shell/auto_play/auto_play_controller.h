// The developer's quest bot. It plays quests to clear, build, craft and earn through the same paths as the player:
// the find buttons, the picking and the crafting modal.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "gamedata/tables/quest_tables.h"
#include "ui/view_fwd.h"

namespace Com::Orvan::Vode::Quest {
class BaseQuest;
}

namespace Game::Scripts::AutoPlay {

// Sits on the Toggle that switches it. It plays one quest at a time, as a chain of steps. A step that the game does
// not answer waits until the bot is switched off or a new chain replaces it.
class AutoPlayController : public Widget {
 public:
  void EnableAuto(bool isEnable);

 private:
  using Target = Csv::QuestData::EntryTarget;
  using Costs = std::vector<Resource>;

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override { _subscriptions.Clear(); }
  void OnOpenConversationHandler();

  // One pass over the quest list, which starts a chain for the first quest under way that it can play. When it finds
  // only quests that it cannot play, it switches itself off.
  void DoQuest();
  // False for a kind of quest that it cannot play.
  bool DoActionWithQuest(const Shared<Vode::Quest::BaseQuest>& quest, const Csv::QuestData::Entry& row);

  Task<> AutoObstacleExploit(Shared<Vode::Quest::BaseQuest> quest, std::vector<Target> targets);
  Task<> AutoBuildingConstruct(Target target);
  Task<> AutoCraftStart(Target target);
  Task<> AutoResourceEarn(Target target);

  // Clears obstacles until the costs can be paid. False when something other than an item is lacking.
  Task<bool> Gather(Costs costs);
  // Starts the recipe that the crafting modal has selected, and then a new pass. If the recipe cannot be paid, gives
  // its costs instead.
  Task<std::optional<Costs>> CraftSelected();

  Task<> AutoTaskFindQuestTarget(int questType, Target target);
  Task<> AutoTaskExploit();
  Task<> AutoTaskUpgradeBuilding(Cell cell);

  // Every wait of a chain is one of these two, which cancel it once it is no longer the current one.
  Task<> Until(std::function<bool()> isDone);
  Task<> Pause(double seconds);

  Ref<Toggle> _toggle;
  bool _isAutoPlay = false;
  uint32_t _currentChain = 0;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::AutoPlay
