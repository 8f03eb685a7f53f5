/*
 * Translates SDL events into the engine's own and appends them to Input's queue, where they wait
 * for Input::Deliver. Window calls FollowTextArea before it polls, passes Queue the events it did
 * not use itself, and calls CancelHeld when it is minimised. Mouse and finger positions both pass
 * through ToScreen, and _fingers keeps a finger on one pointer id from touch to release.
 */
#include "engine/host/window_input.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/render/view.h"

namespace Hearth::Engine {
namespace {

// The letters here give a key only with Control held. Insert alone gives none, Shift+Insert pastes
// even with Control down, and Control+Insert copies.
std::optional<Key> ToKey(const SDL_KeyboardEvent& event) {
  const bool shift = event.keysym.mod & KMOD_SHIFT, control = event.keysym.mod & KMOD_CTRL;
  const auto withControl = [control](Key key) { return control ? std::optional(key) : std::nullopt; };
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    // A held Escape gives one Back, while the other keys are queued again on each repeat.
    case SDLK_AC_BACK: return event.repeat ? std::nullopt : std::optional(Key::Back);
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return shift ? Key::Cut : Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_LEFT: return shift ? Key::SelectLeft : Key::Left;
    case SDLK_RIGHT: return shift ? Key::SelectRight : Key::Right;
    case SDLK_HOME: return shift ? Key::SelectHome : Key::Home;
    case SDLK_END: return shift ? Key::SelectEnd : Key::End;
    case SDLK_INSERT: return shift ? std::optional(Key::Paste) : withControl(Key::Copy);
    case SDLK_a: return withControl(Key::SelectAll);
    case SDLK_c: return withControl(Key::Copy);
    case SDLK_x: return withControl(Key::Cut);
    case SDLK_v: return withControl(Key::Paste);
    default: return std::nullopt;
  }
}

// From fractions of the window, counted from its top left.
Vec2 ToScreen(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Screen::Size(); }

}  // namespace

void WindowInput::FollowTextArea() {
  const std::optional<Bounds>& area = Input::TextArea();
  if (area == _textArea) return;
  if (!area) {
    SDL_StopTextInput();
  } else {
    // In the window's units, from the top left.
    int width = 1, height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    const Vec2 scale = Vec2(width, height) / Screen::Size();
    // SDL counts rows downwards, so the field's top edge, Max.y, gives the rectangle's y: with a
    // screen 1080 units high in a window of 540, a Max.y of 1000 gives (1080 - 1000) * 0.5 = 40.
    SDL_Rect rect{RoundToInt(area->Min.x * scale.x), RoundToInt((Screen::Size().y - area->Max.y) * scale.y),
                  RoundToInt(area->Size().x * scale.x), RoundToInt(area->Size().y * scale.y)};
    // Going from one field straight to another only moves the rectangle.
    if (!_textArea) SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
  }
  _textArea = area;
}

void WindowInput::Queue(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return Input::Queue(PointerEvent{event.button.state == SDL_PRESSED ? PointerPhase::Down : PointerPhase::Up,
                                       MouseToScreen(event.button.x, event.button.y)});
    case SDL_MOUSEMOTION:
      if (!(event.motion.state & SDL_BUTTON_LMASK)) break;
      return Input::Queue(PointerEvent{PointerPhase::Move, MouseToScreen(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
      return Input::Queue(WheelEvent{MouseToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
    case SDL_FINGERDOWN:
      return QueueFinger(PointerPhase::Down, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
    case SDL_FINGERMOTION:
      return QueueFinger(PointerPhase::Move, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
    case SDL_FINGERUP: return QueueFinger(PointerPhase::Up, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
    case SDL_KEYDOWN:
      if (const auto key = ToKey(event.key)) Input::Queue(*key);
      break;
    case SDL_TEXTINPUT: return Input::Queue(TextEvent{event.text.text});
    case SDL_TEXTEDITING: return Input::Queue(CompositionEvent{event.edit.text});
    case SDL_TEXTEDITING_EXT: {
      Input::Queue(CompositionEvent{event.editExt.text ? event.editExt.text : ""});
      // SDL leaves this event's text to its receiver to free, so it is freed once it has been
      // queued.
      SDL_free(event.editExt.text);
      break;
    }
  }
}

// Swapping the map out makes these fingers unknown, so QueueFinger drops their later moves and
// lifts until a new touch. Where pointer 0 is not down, Input::Deliver ignores its cancel.
void WindowInput::CancelHeld() {
  // And pointer 0, the mouse's, whether or not a finger took it.
  _fingers.try_emplace(0);
  for (const auto& held : std::exchange(_fingers, {})) {
    Input::Queue(PointerEvent{PointerPhase::Cancel, Input::PointerPosition(), held.first});
  }
}

void WindowInput::QueueFinger(PointerPhase phase, int64_t finger, Vec2 fraction) {
  auto held = std::ranges::find_if(_fingers, [finger](const auto& entry) { return entry.second == finger; });
  if (held == _fingers.end()) {
    if (phase != PointerPhase::Down) return;
    // The lowest free id: with fingers on 0 and 1, lifting the first lets the next touch take 0
    // while the other keeps 1.
    int id = 0;
    while (_fingers.contains(id)) ++id;
    held = _fingers.emplace(id, finger).first;
  }
  Input::Queue(PointerEvent{phase, ToScreen(fraction), held->first});
  if (phase == PointerPhase::Up) _fingers.erase(held);
}

// In a window of 1280 by 720, (640, 180) is the fraction (0.5, 0.25), which ToScreen puts at half
// the screen's width and three quarters of its height from the bottom.
Vec2 WindowInput::MouseToScreen(int x, int y) const {
  int width = 1, height = 1;
  SDL_GetWindowSize(_window, &width, &height);
  return ToScreen(Vec2(x, y) / Vec2(width, height));
}

}  // namespace Hearth::Engine
