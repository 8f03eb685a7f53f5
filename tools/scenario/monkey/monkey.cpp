/*
 * Plays the game at random by writing lines of the scenario language and executing them. Play
 * seeds the draws, then alternates a random action with a short wait, and from time to time makes
 * its way back to the main screen. Every line goes through Do, which records it, runs it, checks
 * the balances and notes the open modals. A Failure from any of these steps ends the run.
 */
#include "monkey.h"

#include "../commands.h"
#include "engine/camera/collider.h"
#include "engine/host/frame_loop.h"
#include "engine/input/input.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "kernel/domain/state/player_money_inventory.h"

namespace Hearth::Scenario {
namespace {

using namespace Com::Orvan::Vode;

constexpr int InputsBetweenReturns = 250;
constexpr int MostTriesToReturn = 300;
// The way out while a building is being placed, which chance seldom hits.
constexpr auto CancelPlacement = "action_cancel";
// What the game logs when a service fails on purpose.
constexpr const char* InjectedErrors[] = {"No connection", "The service failed", "The commit failed",
                                          "The reply was lost"};
constexpr const char* ServiceNames[] = {"reads",   "writes", "sign-in", "config",
                                        "backend", "store",  "adverts", "review"};
// Those whose calls can be made with their replies lost.
constexpr const char* ReplyingServiceNames[] = {"reads", "writes", "backend"};

// Tests only the centre of each active handler. The point counts if it is on the screen and the
// nearest handler above the node hit there is this same one, which leaves out buttons covered by
// something else.
std::vector<Vec2> ButtonsInReach() {
  std::vector<Vec2> points;
  for (const PointerHandler* handler : Scene::Root().GetAllInChildren<PointerHandler>()) {
    const Node& node = handler->GetNode();
    if (!node.IsActive()) continue;
    const Vec2 point = node.Get<Rect>()->ScreenBounds().Center();
    const Node* hit = Screen::Area().Contains(point) ? EventSystem::Current().HitTest(point) : nullptr;
    if (hit && hit->GetInParents<PointerHandler>() == handler) points.push_back(point);
  }
  return points;
}

void CheckBalances() {
  if (!Player::IsLoaded()) return;
  for (const auto& [id, money] : Player::Money().Money) {
    if (money.Number < 0) throw Failure(fmt::format("money {} is {}", id, money.Number));
  }
  for (const auto& [id, item] : Player::Item().Item) {
    if (item.Number < 0) throw Failure(fmt::format("item {} is {}", id, item.Number));
  }
}

bool Holds(Runner& runner, std::string_view condition) {
  Words words(condition);
  // The condition that was read is called at once, and a result that converts to false means that
  // it holds.
  return !runner.ReadCondition(words)();
}

// Turns the Failure for a node that can't be touched into a plain answer. Other exceptions still
// pass through.
bool IsInReach(const std::string& node) {
  try {
    TouchPointOf(node);
    return true;
  } catch (const Failure&) {
    return false;
  }
}

// The tutorial covers the buttons that it does not point at.
bool IsOnMainScreen(Runner& runner) {
  return Holds(runner, "ready") && Holds(runner, "no-modal") && (Holds(runner, "tutorial") || IsInReach("button_shop"));
}

}  // namespace

Monkey::Monkey(Runner& runner) : _runner(runner), _trail(runner.OutputPath("monkey.scn")) {
  // These go through Do as well, so the trail opens with them and a replay tolerates the same
  // errors.
  for (const char* error : InjectedErrors) Do(fmt::format("allow-error \"{}\"", error));
}

void Monkey::Play(int64_t inputs, uint64_t seed) {
  // Seeding on each call makes the sequence of draws start over, while the coverage and the trail
  // carry on from earlier calls.
  _chance.seed(seed);
  _coverage.Watch();
  for (int64_t input = 1; input <= inputs; ++input) {
    Act();
    // Mostly too soon for a transition to end.
    Do(fmt::format("wait {}", Pick({"17ms", "17ms", "50ms", "100ms", "200ms", "350ms", "350ms", "600ms"})));
    // With 600 inputs, the returns come after 250, 500 and 600.
    if (input % InputsBetweenReturns == 0 || input == inputs) ReturnToMainScreen();
  }
  fmt::print("monkey: {} inputs\n{}", inputs, _coverage.DescribeUnreached());
}

void Monkey::Act() {
  // The bounds are cumulative, so each action's share is the gap to the bound before it. Touches
  // get 780 in 1000, drags 100 and restarts the last 2, while a roll of 940 zooms.
  const int roll = Below(1000);
  if (roll < 780) return Touch();
  if (roll < 880) return Drag();
  if (roll < 930) return PressKey();
  if (roll < 945) return Do(fmt::format("zoom {} {}", Pick({"-3", "-1", "1", "2"}), ChoosePlace()));
  if (roll < 965) return JumpClock();
  if (roll < 973) return Pause();
  if (roll < 985) return UpsetService();
  if (roll < 998) return Do("mend");
  Restart(Pick({"restart", "crash"}));
}

std::string Monkey::ChoosePlace() {
  constexpr int TriesForAnObject = 12;
  const auto anywhere = [this] { return Screen::Area().At(Vec2{Below(1000), Below(1000)} / 1000.0f); };
  const auto chooseButton = [&] {
    const std::vector<Vec2> buttons = ButtonsInReach();
    return buttons.empty() ? anywhere() : buttons[Below(buttons.size())];
  };
  const auto chooseObject = [&] {
    for (int tries = 0; tries < TriesForAnObject; ++tries) {
      const Vec2 point = anywhere();
      // Points where the interface takes the touch are skipped, since an object beneath would not
      // get it.
      if (EventSystem::Current().HitTest(point)) continue;
      if (!Collider::At(ViewCamera::Main().ScreenToWorld(point)).empty()) return point;
    }
    return chooseButton();
  };
  // Of 36 choices on average, 3 fall anywhere, 11 look for a button and 22 for an object. Each
  // search falls back on the next simpler one when it finds nothing.
  const Vec2 point = OneIn(12) ? anywhere() : OneIn(3) ? chooseButton() : chooseObject();
  // Places are written as whole offsets from the screen's centre, the form that the "at" lines
  // carry.
  const Vec2 fromCentre = point - Screen::Area().Center();
  return fmt::format("at {:.0f} {:.0f}", fromCentre.x, fromCentre.y);
}

void Monkey::Touch() {
  // The place is chosen once, so that the second tap lands where the first did even if the screen
  // has changed.
  const std::string place = ChoosePlace();
  Do((OneIn(25) ? "hold " : "tap ") + place);
  // Clearing takes a second tap, and buttons must stand one.
  if (OneIn(4)) Do("tap " + place);
}

void Monkey::Drag() {
  Do("press " + ChoosePlace());
  Do(fmt::format("move {} in {}", ChoosePlace(), Pick({"50ms", "300ms"})));
  // A key or a pause here falls while the pointer is still down.
  if (OneIn(10)) PressKey();
  if (OneIn(20)) Pause();
  Do("release");
}

void Monkey::PressKey() {
  Do(Pick({"back", "back", "back", "back", "back", "erase", "enter", "type Ann", "type <color=red>島{0}เกาะ%s"}));
}

void Monkey::Pause() {
  Do("pause");
  // The clock moves between the pause and the resume, as it does for a player who comes back hours
  // later.
  if (OneIn(2)) JumpClock();
  Do("resume");
}

// Now and then backwards, as a player who sets the clock back does: the game must neither pay nor charge for it.
void Monkey::JumpClock() {
  Do(fmt::format("skip {}{}", OneIn(4) ? "back " : "", Pick({"20s", "2m", "2m", "15m", "15m", "3h", "1d", "4d"})));
}

void Monkey::UpsetService() {
  const char* service = ServiceNames[Below(std::size(ServiceNames))];
  switch (Below(5)) {
    case 0: return Do("offline");
    case 1: return Do(fmt::format("fail {} {}", service, 1 + Below(3)));
    case 2: return Do(fmt::format("delay {} {}", service, Pick({"500ms", "3s", "8s"})));
    case 3:
      // Loses 1 or 2 replies, and the last number runs from 0 to 2. Only the services that reply
      // can be drawn.
      return Do(fmt::format("lose {} {} {}", ReplyingServiceNames[Below(std::size(ReplyingServiceNames))], 1 + Below(2),
                            Below(3)));
    default: return Do(Pick({"advert fail", "advert no-fill", "advert skip", "store fail", "store cancel"}));
  }
}

void Monkey::Restart(const char* command) {
  Do(command);
  // Watching resumes before the wait, so that requests published during those two seconds are
  // counted too.
  _coverage.Watch();
  Do("wait 2s");
}

// With the back key, and with any touch where that does nothing.
void Monkey::ReturnToMainScreen() {
  Do("mend");
  // The screen is checked before each try, so nothing is tapped when it is already the main one.
  // The waits add up to 150 seconds at most.
  for (int tries = 0; tries < MostTriesToReturn; ++tries) {
    if (IsOnMainScreen(_runner)) return;
    const bool mayCancel = Holds(_runner, "no-modal") && IsInReach(CancelPlacement);
    const std::string place = mayCancel ? CancelPlacement : ChoosePlace();
    // Back is pressed only while a modal is open, and then in about half the tries. Otherwise the
    // try is a tap, on the cancel button if that is in reach.
    Do(OneIn(2) && !Holds(_runner, "no-modal") ? "back" : "tap " + place);
    Do("wait 500ms");
  }
  throw Failure("the main screen is out of reach");
}

void Monkey::Do(const std::string& line) {
  // Flushed before the line runs, so that a line which brings the process down is already in the
  // trail.
  _trail << line << std::endl;
  _runner.Execute(line);
  CheckBalances();
  _coverage.NoteOpenModals();
  // A request to quit is answered with a restart, but not in the middle of a gesture or a pause.
  // If it comes during Drag, the restart waits until "release" has run.
  if (IsQuitRequested() && !Input::IsPointerDown() && !_runner.IsPaused) Restart("restart");
}

void AddMonkeyCommands(Runner& runner) {
  // The monkey is made at the first use, since its constructor opens the trail and runs lines. It
  // is kept for later commands, which add to the same trail. Without a second number the seed is
  // 1.
  runner.Commands["monkey"] = [&runner, monkey = std::shared_ptr<Monkey>()](Words& words) mutable {
    if (!monkey) monkey = std::make_shared<Monkey>(runner);
    const int64_t inputs = words.Integer();
    monkey->Play(inputs, words.AtEnd() ? 1 : words.Integer());
  };
}

}  // namespace Hearth::Scenario
