// Fingers and keys, through the same queue as a window's.
#include <map>

#include "commands.h"
#include "engine/input/input.h"
#include "engine/render/view.h"
#include "engine/time/clocks.h"

namespace Hearth::Scenario {
namespace {

using namespace Engine;

constexpr double HoldSeconds = 1.5;
constexpr double DragSeconds = 0.4;

// Each event gets a step to itself, so the press and the release of a tap go out in different
// steps.
void Send(Runner& runner, InputEvent event) {
  Input::Queue(std::move(event));
  runner.Step();
}

// Where each finger that a script put down last was; the first is the one that the game calls the pointer.
std::map<int, Vec2>& Fingers() {
  // Shared by the commands here and kept between script lines, so that a finger pressed on one
  // line can be moved or released by a later one.
  static std::map<int, Vec2> fingers;
  return fingers;
}

// `finger N` at the end of a line names the Nth finger, counted from 1.
int ReadFinger(Words& words) {
  if (!words.Accept("finger")) return 0;
  const int finger = words.Int();
  if (finger < 1 || finger > 10) throw Failure("a finger is counted from 1 to 10");
  return finger - 1;
}

// Keeps the map in step with the events. An Up forgets the finger, and a Move records its point
// even if no press came before, so the next slide starts there.
void Put(Runner& runner, PointerPhase phase, Vec2 point, int finger) {
  if (phase == PointerPhase::Up) {
    Fingers().erase(finger);
  } else {
    Fingers()[finger] = point;
  }
  Send(runner, PointerEvent{phase, point, finger});
}

// The optional parts are read in a fixed order: `in` and a time first, then `finger`. At 60 steps
// a second, the default 0.4 seconds would make 24 moves.
void Slide(Runner& runner, Vec2 to, Words& words) {
  const double seconds = words.Accept("in") ? words.Seconds() : DragSeconds;
  const int finger = ReadFinger(words);
  const auto held = Fingers().find(finger);
  const Vec2 from = held != Fingers().end() ? held->second : Input::PointerPosition();
  // At least one move, so that a time of zero jumps straight to `to`.
  const int frames = std::max(1, RoundToInt(seconds * FrameClock::StepsPerSecond));
  for (int frame = 1; frame <= frames; ++frame) {
    // Starts at 1 since the finger already stands at `from`; the last share is exactly 1, so the
    // slide ends on `to`. The 1.0f keeps the division from being one of whole numbers.
    Put(runner, PointerPhase::Move, glm::mix(from, to, 1.0f * frame / frames), finger);
  }
}

void Press(Runner& runner, Vec2 point, int finger = 0) { Put(runner, PointerPhase::Down, point, finger); }

void Release(Runner& runner, int finger = 0) {
  const auto held = Fingers().find(finger);
  // Put takes the point by value, so it may erase the entry that the point was read from.
  Put(runner, PointerPhase::Up, held != Fingers().end() ? held->second : Input::PointerPosition(), finger);
}

}  // namespace

void AddInputCommands(Runner& runner) {
  // From the centre of the screen, so that a script suits every window.
  runner.Places["at"] = [](Words& words) { return Screen::Area().Center() + Vec2{words.Number(), words.Number()}; };
  runner.Places["world"] = [](Words& words) {
    return ViewCamera::Main().WorldToScreen({words.Number(), words.Number()});
  };

  auto& commands = runner.Commands;
  commands["press"] = [&](Words& words) {
    // Read into a variable first: the order in which a call's arguments are evaluated is not
    // fixed, and the place stands before the finger on the line.
    const Vec2 point = runner.ReadPlace(words);
    Press(runner, point, ReadFinger(words));
  };
  commands["move"] = [&](Words& words) { Slide(runner, runner.ReadPlace(words), words); };
  commands["release"] = [&](Words& words) { Release(runner, ReadFinger(words)); };
  commands["tap"] = [&](Words& words) {
    Press(runner, runner.ReadPlace(words));
    Release(runner);
  };
  commands["hold"] = [&](Words& words) {
    Press(runner, runner.ReadPlace(words));
    runner.Wait(words.AtEnd() ? HoldSeconds : words.Seconds());
    Release(runner);
  };
  commands["drag"] = [&](Words& words) {
    const Vec2 from = runner.ReadPlace(words);
    // With a start at (100, 50), `by 30 -10` ends at (130, 40); without `by` the end is a place of
    // its own. Both ends are fixed before the press, so nothing that the press moves can change
    // them.
    const Vec2 to = words.Accept("by") ? from + Vec2{words.Number(), words.Number()} : runner.ReadPlace(words);
    Press(runner, from);
    Slide(runner, to, words);
    Release(runner);
  };
  commands["zoom"] = [&](Words& words) {
    const float notches = words.Number();
    Send(runner, WheelEvent{words.AtEnd() ? Screen::Area().Center() : runner.ReadPlace(words), notches});
  };

  commands["type"] = [&](Words& words) { Send(runner, TextEvent{fmt::format("{}", fmt::join(words.Rest(), " "))}); };
  commands["compose"] = [&](Words& words) {
    Send(runner, CompositionEvent{fmt::format("{}", fmt::join(words.Rest(), " "))});
  };
  for (const auto& [name, key] : {std::pair{"back", Key::Back}, {"erase", Key::Backspace}, {"enter", Key::Enter}}) {
    // The key is copied into the command because the loop's list is gone by the time that the
    // command runs.
    commands[name] = [&runner, key](Words&) { Send(runner, key); };
  }
  commands["key"] = [&](Words& words) {
    Send(runner, words.OneOf<Key>({{"left", Key::Left},
                                   {"right", Key::Right},
                                   {"home", Key::Home},
                                   {"end", Key::End},
                                   {"shift-left", Key::SelectLeft},
                                   {"shift-right", Key::SelectRight},
                                   {"shift-home", Key::SelectHome},
                                   {"shift-end", Key::SelectEnd},
                                   {"delete", Key::Delete},
                                   {"select-all", Key::SelectAll},
                                   {"copy", Key::Copy},
                                   {"cut", Key::Cut},
                                   {"paste", Key::Paste}}));
  };
}

}  // namespace Hearth::Scenario
