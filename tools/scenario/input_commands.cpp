// Fingers and keys, through the same queue as a window's.
#include "commands.h"
#include "engine/input/input.h"
#include "engine/render/view.h"
#include "engine/time/clocks.h"

namespace Hearth::Scenario {
namespace {

using namespace Engine;

constexpr double HoldSeconds = 1.5;
constexpr double DragSeconds = 0.4;

void Send(Runner& runner, InputEvent event) {
  Input::Queue(std::move(event));
  runner.Step();
}

void Slide(Runner& runner, Vec2 to, Words& words) {
  const Vec2 from = Input::PointerPosition();
  const int frames =
      std::max(1, RoundToInt((words.Accept("in") ? words.Seconds() : DragSeconds) * FrameClock::StepsPerSecond));
  for (int frame = 1; frame <= frames; ++frame) {
    Send(runner, PointerEvent{PointerPhase::Move, glm::mix(from, to, 1.0f * frame / frames)});
  }
}

void Press(Runner& runner, Vec2 point) { Send(runner, PointerEvent{PointerPhase::Down, point}); }

void Release(Runner& runner) { Send(runner, PointerEvent{PointerPhase::Up, Input::PointerPosition()}); }

}  // namespace

void AddInputCommands(Runner& runner) {
  // From the centre of the screen, so that a script suits every window.
  runner.Places["at"] = [](Words& words) { return Screen::Area().Center() + Vec2{words.Number(), words.Number()}; };
  runner.Places["world"] = [](Words& words) {
    return ViewCamera::Main().WorldToScreen({words.Number(), words.Number()});
  };

  auto& commands = runner.Commands;
  commands["press"] = [&](Words& words) { Press(runner, runner.ReadPlace(words)); };
  commands["move"] = [&](Words& words) { Slide(runner, runner.ReadPlace(words), words); };
  commands["release"] = [&](Words&) { Release(runner); };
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
