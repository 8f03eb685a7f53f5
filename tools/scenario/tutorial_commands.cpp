// A new player who does what the tutorial's hand shows, knowing only what is on the screen.
#include "commands.h"
#include "engine/input/input.h"
#include "engine/render/view.h"
#include "engine/scene/node.h"
#include "engine/time/clocks.h"
#include "engine/ui/event_system.h"
#include "kernel/domain/state/player.h"
#include "quests/domain/state/player_quest_inventory.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/modal_keys.h"
#include "ui/ui_manager.h"

namespace Hearth::Scenario {
namespace {

using namespace Game::Scripts;

// Longer than a dragging hand ever rests, and than one whole pass of it.
constexpr int GlanceFrames = 26;
constexpr int WatchFrames = 140;
constexpr double ReadingSeconds = 0.3;
constexpr float PanDistance = 300;
// Without the story moving on; far longer than any step of the tutorial takes, which a whole follow may hold many of.
constexpr double Patience = 90;

std::optional<Vec2> Fingertip(const char* handName) {
  const Node* picture =
      UiManager::Instance().Root().GetNode().Find(fmt::format("tutorial_manager/{}/picture", handName));
  if (!picture || !picture->IsActive()) return std::nullopt;
  return picture->Parent()->Position();
}

// Where the hand is in each frame; empty if it goes away.
std::vector<Vec2> Watch(Runner& runner, const char* handName, int frames) {
  std::vector<Vec2> track;
  for (; frames > 0; --frames, runner.Step()) {
    const auto point = Fingertip(handName);
    if (!point) return {};
    track.push_back(*point);
  }
  return track;
}

bool IsStill(const std::vector<Vec2>& track) {
  return std::ranges::all_of(track, [&](Vec2 point) { return glm::distance(point, track.front()) < 2; });
}

std::string PlaceOf(Vec2 point) {
  const Vec2 fromCentre = point - Screen::Area().Center();
  return fmt::format("at {:.0f} {:.0f}", fromCentre.x, fromCentre.y);
}

// A dragging hand jumps back from the end of its way to the start.
void ImitateDrag(Runner& runner) {
  const std::vector<Vec2> track = Watch(runner, "hand", WatchFrames);
  const auto jump = std::ranges::adjacent_find(track, [](Vec2 a, Vec2 b) { return glm::distance(a, b) > 100; });
  if (jump != track.end()) runner.Execute(fmt::format("drag {} {} in 1s", PlaceOf(jump[1]), PlaceOf(jump[0])));
}

bool ImitateHand(Runner& runner, const char* handName) {
  const std::vector<Vec2> track = Watch(runner, handName, GlanceFrames);
  if (track.empty()) return false;
  if (!IsStill(track)) {
    if (std::string_view(handName) == "hand") ImitateDrag(runner);
  } else if (Screen::Area().Contains(track.back())) {
    runner.Execute("tap " + PlaceOf(track.back()));
  } else {
    const Vec2 pan = PanDistance * glm::normalize(Screen::Area().Center() - track.back());
    runner.Execute(fmt::format("drag at 0 0 by {:.0f} {:.0f} in 1s", pan.x, pan.y));
  }
  return true;
}

// The modals of the tutorial on which no hand appears.
bool AnswerModal(Runner& runner, const std::string& key) {
  static constexpr std::pair<std::string_view, const char*> Answers[] = {
      {ModalKeys::Conversation, "button_continue"},
      {ModalKeys::LevelUpReward, "button_confirm"},
      {"modal_confirm", "button_yes"},
  };
  const auto* answer = std::ranges::find(Answers, key, [](const auto& entry) { return entry.first; });
  if (answer == std::end(Answers)) return false;
  runner.Execute(fmt::format("until node {}", answer->second));
  runner.Wait(ReadingSeconds);
  runner.Execute(fmt::format("tap {}", answer->second));
  return true;
}

void Act(Runner& runner) {
  if (EventSystem::Current().IsLocked()) return;
  const UiManager& ui = UiManager::Instance();
  const Modal* modal = ui.AboveModals().Top() ? ui.AboveModals().Top() : ui.Modals().Top();
  if (modal && AnswerModal(runner, modal->Key)) return;
  if (!ImitateHand(runner, "hand") && !modal) ImitateHand(runner, "world_hand");
}

// Changes whenever a quest is seen, finished, claimed or put away, or a step of the tutorial ends.
int64_t StoryMark() {
  if (!Player::IsLoaded()) return 0;
  const auto& quests = Player::Quest();
  int64_t mark = Vode::Tutorial::TutorialStatus::Current().StepIndex + 5 * std::ssize(quests.DeletedQuests);
  for (const auto& quest : quests.Quests.Values()) mark += static_cast<int>(quest->State) + 1;
  return mark;
}

}  // namespace

void AddTutorialCommands(Runner& runner) {
  runner.Conditions["hand"] = [](Words&) -> Check {
    return []() -> std::optional<std::string> {
      if (Fingertip("hand") || Fingertip("world_hand")) return std::nullopt;
      return "no hand is shown";
    };
  };
  runner.Commands["follow"] = [&](Words& words) {
    const bool isTimed = words.OneOf<bool>({{"for", true}, {"until", false}});
    double end = FrameClock::Time() + (isTimed ? words.Seconds() : Patience);
    const Check whyNot = isTimed ? Check() : runner.ReadCondition(words);
    for (int64_t mark = StoryMark(); FrameClock::Time() < end && (isTimed || whyNot()); runner.Step()) {
      Act(runner);
      if (!isTimed && std::exchange(mark, StoryMark()) != mark) end = FrameClock::Time() + Patience;
    }
    if (const auto reason = isTimed ? std::nullopt : whyNot()) {
      throw Failure(fmt::format("the hand has led nowhere for {} s: {}", Patience, *reason));
    }
  };
}

}  // namespace Hearth::Scenario
