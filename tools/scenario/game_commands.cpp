// The player's state: setting it up, and checking it.
#include "commands.h"
#include "engine/render/view.h"
#include "engine/ui/event_system.h"
#include "events/domain/daily_tasks/daily_task_generator.h"
#include "foundation/signals.h"
#include "gamedata/tables/event_tables.h"
#include "gamedata/tables/item_tables.h"
#include "kernel/domain/game_config.h"
#include "kernel/domain/resources/cost_service.h"
#include "kernel/domain/resources/reward_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_daily_reward.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "shell/main_screen/flying_rewards.h"
#include "startup/domain/messages.h"
#include "startup/view/game_manager.h"
#include "startup/view/screen_utils.h"
#include "ui/ui_manager.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/view/focus_camera_on_item.h"
#include "world/view/map_manager.h"

namespace Hearth::Scenario {
namespace {

using namespace Game::Scripts;
using Reason = std::optional<std::string>;

// Braces fix the order of evaluation from left to right, so the first number written is the first
// coordinate.
Vec2 ReadCellCentre(Words& words) { return Map::MapUtils::CellToWorldPosition({words.Int(), words.Int()}); }

// Gives the first thing that keeps a script from going on, or nullopt when the game is ready for
// input. The screen is checked first, so the map manager is not touched while the game is still
// starting.
Reason WhyNotReady() {
  const UiManager& ui = UiManager::Instance();
  if (!ui.Screens().Find(ScreenUtils::GamePlay) || ui.Screens().Find(ScreenUtils::SplashArt))
    return "the game is starting";
  if (GameManager::Instance().IsSailing()) return "the family is at sea";
  if (ui.Activities().Count() > 0) return "an overlay covers the screen";
  if (MapManager::Instance()->focusCameraOnItem->isTransitionStarted) return "the camera is moving";
  return EventSystem::Current().IsLocked() ? Reason("a transition is running") : std::nullopt;
}

// Compare takes the relation and the number from the script now, while the measure runs at each
// check. The player is looked for first, because the measures read the player's state. With 20 in
// hand, "money 1 >= 50" fails with "money 1 is 20".
Check CompareForPlayer(std::string what, std::function<int64_t()> measure, Words& words) {
  return [check = Compare(std::move(what), std::move(measure), words)] {
    return Player::IsLoaded() ? check() : "no player is logged in";
  };
}

void AddConditions(Runner& runner) {
  auto& conditions = runner.Conditions;
  // The function itself serves as the check, so a waiting script asks it afresh.
  conditions["ready"] = [](Words&) { return WhyNotReady; };
  conditions["island"] = [](Words& words) -> Check {
    return [id = words.Int()]() -> Reason {
      // Until the game is ready the reason is the one from there, not the number of an island that
      // may be about to change.
      if (const Reason reason = WhyNotReady()) return reason;
      return Map::CurrentIsland::Id() == id ? std::nullopt
                                            : Reason(fmt::format("the island is {}", Map::CurrentIsland::Id()));
    };
  };
  conditions["money"] = [](Words& words) {
    // Has to be taken before CompareForPlayer reads on, since the id stands ahead of the relation
    // in the script.
    const int id = words.Int();
    return CompareForPlayer(fmt::format("money {}", id), [id] { return Player::Money().GetMoney(id); }, words);
  };
  conditions["item"] = [](Words& words) {
    const int id = words.Id(Named::Item);
    return CompareForPlayer(fmt::format("item {}", id), [id] { return Player::Item().GetItem(id); }, words);
  };
  conditions["level"] = [](Words& words) {
    return CompareForPlayer("the level", [] { return Player::Money().Level; }, words);
  };
}

Reason WhyRewardsFly() {
  const Panel* screen = UiManager::Instance().Screens().Find(ScreenUtils::GamePlay);
  // Without the screen or its component nothing can be in flight, so the wait ends instead of
  // failing.
  const auto* flights = screen ? screen->GetNode().Get<UI::FlyingRewards>() : nullptr;
  return flights && flights->IsFlying() ? Reason("rewards are still flying") : std::nullopt;
}

// Until a second has passed without one, since closing a popup makes room for the next. The popups that wait for
// the rewards in flight fall due as the last of them lands.
void DismissPopups(Runner& runner) {
  // A bound, so that popups which keep calling up new ones fail the script instead of holding it
  // forever.
  constexpr int MostPopups = 20;
  for (int closed = 0; closed < MostPopups; ++closed) {
    VodeMessenger::Publish(Signals::AutoOpenModal, false);
    // Comes before the second's wait, so that a popup held back by the rewards has that second in
    // which to appear.
    runner.Until(WhyRewardsFly);
    runner.Wait(1);
    const UiManager& ui = UiManager::Instance();
    // Looked up anew in each round, because waiting may have changed the stacks. The upper stack
    // goes first, as its popup lies over the others.
    Modal* modal = ui.AboveModals().Top() ? ui.AboveModals().Top() : ui.Modals().Top();
    if (!modal) return;
    // The closing is started but not awaited; the next round's waits give it time.
    modal->Container().Pop(modal).Forget();
  }
  throw Failure("the popups do not end");
}

// In place of the first open task, so that a script does not depend on the draw.
void SetDailyTask(Words& words) {
  const int questId = words.Id(Named::Quest);
  // The tier is not written in the script: it is that of the first pool that holds the quest.
  for (const auto& [tier, pool] : VodeLoader::GetCsv<Csv::DailyTaskQuestData>().data) {
    const auto* row = pool.questEntries.Find(questId);
    if (!row) continue;
    auto& day = Player::DailyReward().PlayerDailyTask;
    // Guards the call to front() below, which is undefined on an empty list.
    if (day.Quests.empty()) throw Failure("no daily task is open");
    // If the quest is already open, its own task is the one replaced, so it does not stand in the
    // list twice. Otherwise the first task gives way, and the new one takes the front.
    day.DeleteQuest(day.GetQuest(questId) ? questId : day.Quests.front()->Quest.QuestId);
    day.Quests.insert(day.Quests.begin(), DailyTask::DailyTaskGenerator::CreateDailyTaskQuest(tier, *row));
    return;
  }
  throw Failure("there is no such daily task");
}

void Earn(Words& words) {
  // The words are read in the order of the braces: the item, then how many.
  const Resource reward{ResourceType::ITEM, words.Id(Named::Item), words.Integer()};
  // Calls the reward service directly instead of sending a cheat message, and names Cheat as the
  // source.
  Singleton::Of<RewardService>().AddWithoutValidate(reward, EarnSource::Cheat);
}

// Through the developer's cheats, so that the views hear of the change.
void AddSetters(Runner& runner) {
  using namespace Cheat;
  auto& setters = runner.Setters;
  setters["task"] = SetDailyTask;
  setters["earned"] = Earn;
  setters["money"] = [](Words& words) {
    // Designated initialisers run in order, so the type is read before the number. The setters
    // below that read two words in one message lean on the same rule.
    VodeMessenger::PublishInbound(CheatMoneyInbound{.MoneyType = words.Int(), .MoneyNumber = words.Integer()});
  };
  setters["items"] = [](Words& words) {
    // Read once ahead of the loop, since reading uses up the word.
    const int64_t number = words.Integer();
    for (const int id : VodeLoader::GetCsv<Csv::ItemData>().data.Keys()) {
      VodeMessenger::PublishInbound(CheatItemInbound{.ItemType = id, .ItemNumber = number});
    }
  };
  setters["item"] = [](Words& words) {
    VodeMessenger::PublishInbound(CheatItemInbound{.ItemType = words.Id(Named::Item), .ItemNumber = words.Integer()});
  };
  setters["developer"] = [](Words& words) {
    Singleton::Of<GameConfig>().isDevelopment = words.OneOf<bool>({{"on", true}, {"off", false}});
  };
  setters["level"] = [](Words& words) { VodeMessenger::PublishInbound(CheatLevelInbound{.Level = words.Int()}); };
  setters["exp"] = [](Words& words) { VodeMessenger::PublishInbound(CheatExpInbound{.AddedExp = words.Integer()}); };
  setters["spent"] = [](Words& words) {
    // Kept in a variable because the arguments of a function call have no fixed order, unlike
    // those in braces; in one call the amount could be read as the type.
    const int moneyType = words.Int();
    const Resource cost = Resource::Money(moneyType, words.Integer());
    // A result that tests true is taken as a refusal.
    if (Singleton::Of<CostService>().Remove(cost, SpendSource::ObstacleExploit))
      throw Failure("the player has too little");
  };
  setters["decoration"] = [](Words& words) {
    VodeMessenger::PublishInbound(CheatBuildingInbound{.Type = words.Id(Named::Building), .Number = words.Int()});
  };
}

}  // namespace

void AddGameCommands(Runner& runner) {
  AddConditions(runner);
  AddSetters(runner);
  runner.Places["cell"] = [](Words& words) {
    // The cell's centre in the world is turned into a screen point through the main camera, so the
    // answer holds only while the camera stays where it is.
    const Vec2 point = ViewCamera::Main().WorldToScreen(ReadCellCentre(words));
    if (!Screen::Area().Contains(point)) throw Failure("the cell is off the screen; `look` at it first");
    return point;
  };

  auto& commands = runner.Commands;
  commands["set"] = [&](Words& words) {
    const std::string name = words.Next("what to set");
    // Looked up before the wait below, so that a misspelt name fails at once. The search happens
    // when the command runs, so a setter that another topic adds is found as well.
    const auto setter = runner.Setters.find(name);
    if (setter == runner.Setters.end()) throw Failure(fmt::format("\"{}\" cannot be set", name));
    // The setters work on the player's state, so they wait until a player is loaded.
    runner.Until([] { return Player::IsLoaded() ? std::nullopt : Reason("no player is logged in"); });
    setter->second(words);
    // Sent after the setter, so that the texts and the game screen take up the new values.
    VodeMessenger::Publish(Signals::ForceUpdateTextResource, false);
    VodeMessenger::Publish(Signals::UpdateUIGamePlay, true);
  };
  commands["look"] = [&](Words& words) {
    const auto& focus = MapManager::Instance()->focusCameraOnItem;
    // With a duration of 0 the camera has no journey to make. The usual duration is put back
    // straight after the call, so that the game's own camera moves keep their pace.
    const float duration = std::exchange(focus->transitionDuration, 0);
    focus->FocusCameraOnTarget(ReadCellCentre(words));
    focus->transitionDuration = duration;
    runner.Step();
  };
  commands["dismiss"] = [&](Words&) { DismissPopups(runner); };
  commands["sail"] = [&](Words& words) {
    // The loading is started and left to run; the wait for readiness covers the voyage, any
    // overlay and the camera's last move.
    GameManager::Instance().LoadMap(words.Int()).Forget();
    runner.Until(WhyNotReady);
  };
}

}  // namespace Hearth::Scenario
