// The story: moving it on without playing it, and checking where it stands.
#include "commands.h"
#include "foundation/signals.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "quests/domain/messages.h"
#include "quests/domain/quest_unlock.h"
#include "quests/domain/quest_update_service.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "startup/view/screen_utils.h"
#include "ui/ui_manager.h"

namespace Hearth::Scenario {
namespace {

using namespace Game::Scripts;
using Vode::Quest::QuestDisplayState;
using Vode::Quest::QuestState;

// It is left to do, since every feature and its popups wait for it.
constexpr int LastTutorialQuest = 100101400;
constexpr int PastEveryStep = 1000;

// Takes the quest out of the live ones and records it as deleted at the present time. A quest that
// was never live can be archived too.
void Archive(int questId) {
  Player::Quest().Quests.erase(questId);
  Player::Quest().DeletedQuests.Replace(questId, TimeManager::Time());
}

// Unlocks what follows, with its conversations heard, so that no modal interrupts the script.
void MoveOn() {
  for (const auto& quest : Player::Quest().Quests.Values()) {
    // A locked quest moves on only when its conditions are met; otherwise it stays locked and is
    // skipped below.
    const bool isUnlocking =
        quest->State == QuestState::LOCKED && Vode::Quest::IsQuestUnlock(Player::Quest(), quest->QuestId);
    if (isUnlocking || quest->State == QuestState::CONVERSATION_NOT_SEEN) quest->ToState(QuestState::DOING);
    if (quest->State != QuestState::DOING || quest->DisplayState == QuestDisplayState::SHOW_DOING) continue;
    // Set before the signal goes out, and tested above, so the end of a quest's conversation is
    // announced once even though MoveOn runs after every change.
    quest->DisplayState = QuestDisplayState::SHOW_DOING;
    VodeMessenger::Publish(Signals::FinishConversation, quest->QuestId);
  }
  // Comes after the loop, so that the update sees the quests that have just begun. The save is
  // last and so holds the outcome of both.
  Singleton::Of<Vode::Quest::QuestUpdateService>().UpdateQuest();
  Singleton::Of<SnapshotService>().Save();
}

// The player is changed between the login and the main screen, which would start the tutorial.
void SkipTutorial(Runner& runner) {
  const auto hasMainScreen = [] { return UiManager::Instance().Screens().Find(ScreenUtils::GamePlay) != nullptr; };
  // Once the main screen exists it is too late, so the command fails before it changes anything.
  if (hasMainScreen()) throw Failure("the tutorial can be skipped only while the game is starting");
  VodeMessenger::PublishInbound(Vode::Tutorial::TutorialStepSetInbound{.Step = PastEveryStep});
  // This relies on the order of the ids: 100101399 would be archived, while 100101400 itself is
  // left to do.
  for (const int questId : VodeLoader::GetCsv<Csv::QuestData>().data.Keys()) {
    if (questId < LastTutorialQuest) Archive(questId);
  }
  // MoveOn waits for the main screen, because the signals it publishes are meant for a game that
  // has started.
  runner.Until([&] { return hasMainScreen() ? std::nullopt : std::optional<std::string>("the game is starting"); });
  MoveOn();
}

// A quest that is neither done nor live reads as LOCKED. Done is asked first, since an archived
// quest has no live entry and would otherwise look locked.
QuestState StateOf(int questId) {
  if (Player::Quest().IsQuestDone(questId)) return QuestState::DONE;
  const auto quest = Player::Quest().Quests.GetOrDefault(questId);
  return quest ? quest->State : QuestState::LOCKED;
}

}  // namespace

void AddQuestCommands(Runner& runner) {
  runner.Setters["tutorial"] = [&](Words& words) {
    // Only one word is allowed here, so the result is not needed; the call makes sure that the
    // word is there.
    words.OneOf<bool>({{"done", true}});
    SkipTutorial(runner);
  };
  runner.Setters["quest"] = [](Words& words) {
    const int questId = words.Id(Named::Quest);
    words.OneOf<bool>({{"done", true}});
    // Tested before anything is written, so that a mistyped id does not end up among the deleted
    // quests.
    if (!VodeLoader::GetCsv<Csv::QuestData>().data.contains(questId)) throw Failure("there is no such quest");
    // A live quest keeps its entry and only changes its state. One that is not live has no state
    // to change and is archived instead.
    if (const auto quest = Player::Quest().Quests.GetOrDefault(questId)) {
      quest->ToState(QuestState::DONE);
    } else {
      Archive(questId);
    }
    // Finishing a quest can meet the conditions of others, so those are unlocked at once and the
    // result is saved.
    MoveOn();
  };
  // Takes no words of its own and holds for as long as a tutorial step is showing.
  runner.Conditions["tutorial"] = [](Words&) -> Check {
    return
        [] { return TutorialManager::IsShowing() ? std::nullopt : std::optional<std::string>("no step is running"); };
  };
  runner.Conditions["quest"] = [](Words& words) -> Check {
    using enum QuestState;
    const int questId = words.Id(Named::Quest);
    const auto wanted = words.OneOf<QuestState>({{"locked", LOCKED},
                                                 {"unseen", CONVERSATION_NOT_SEEN},
                                                 {"doing", DOING},
                                                 {"finished", DONE_NOT_CLAIM},
                                                 {"done", DONE}});
    // Copies the id and the wanted state, because the check is called again after the words are
    // gone.
    return [=]() -> std::optional<std::string> {
      // Must come first, as StateOf reads the player's quests. It gives a reason instead of
      // failing, so `until` can start waiting before the login.
      if (!Player::IsLoaded()) return "no player is logged in";
      if (StateOf(questId) == wanted) return std::nullopt;
      return fmt::format("its state is {}", static_cast<int>(StateOf(questId)));
    };
  };
}

}  // namespace Hearth::Scenario
