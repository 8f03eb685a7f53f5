/*
 * Holds queued events until Deliver hands them out, and keeps the pointer and key state that can
 * be asked for in between. Deliver forgets the last delivery's presses, then sends each event to
 * the overload for its type; those for pointers and keys update the state before their listeners
 * run.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/singleton.h"

namespace Hearth::Engine {
Input& Input::Self() { return Singleton::Of<Input>(); }

Listeners<const PointerEvent&>& Input::Pointer() { return Self()._pointer; }
Listeners<const WheelEvent&>& Input::Wheel() { return Self()._wheel; }
Listeners<Key>& Input::KeyPressed() { return Self()._keyPressed; }
Listeners<const std::string&>& Input::TextTyped() { return Self()._textTyped; }
Listeners<const std::string&>& Input::TextComposed() { return Self()._textComposed; }

Vec2 Input::PointerPosition() { return Self()._position; }
bool Input::IsPointerDown() { return std::ranges::count(Self()._pointersDown, 0) > 0; }
bool Input::WasPointerPressed() { return Self()._wasPressed; }
bool Input::WasPointerReleased() { return Self()._wasReleased; }
bool Input::WasKeyPressed(Key key) { return std::ranges::count(Self()._keysPressed, key) > 0; }
void Input::Consume(Key key) { std::erase(Self()._keysPressed, key); }
int Input::PointerCount() { return static_cast<int>(Self()._pointersDown.size()); }

void Input::Queue(InputEvent event) { Self()._queue.push_back(std::move(event)); }

void Input::Deliver() {
  Input& input = Self();
  input._wasPressed = input._wasReleased = false;
  input._keysPressed.clear();
  // The queue is emptied before the loop, so what a listener queues waits for the next Deliver.
  for (const InputEvent& event : std::exchange(input._queue, {})) {
    Log::Guard([&] { std::visit([&](const auto& typed) { input.Deliver(typed); }, event); });
  }
}

// A second Down of a held pointer is dropped, as is a Move, Up or Cancel of one that is not down.
void Input::Deliver(const PointerEvent& event) {
  const bool wasDown = std::ranges::count(_pointersDown, event.Id) > 0;
  const bool begins = event.Phase == PointerPhase::Down;
  const bool ends = event.Phase == PointerPhase::Up || event.Phase == PointerPhase::Cancel;
  // Listeners see each touch as one down, its moves and one end, whatever the window reports.
  if (wasDown == begins) return;
  if (begins) _pointersDown.push_back(event.Id);
  if (ends) std::erase(_pointersDown, event.Id);
  if (event.Id == 0) {
    _position = event.Position;
    // A tap that begins and ends in one delivery sets both flags, though IsPointerDown is false
    // again after it.
    _wasPressed |= begins;
    _wasReleased |= ends;
  }
  _pointer.Invoke(event);
}

void Input::Deliver(Key key) {
  // Recorded before the listeners run, so one that calls Consume hides the key from later
  // WasKeyPressed calls.
  _keysPressed.push_back(key);
  _keyPressed.Invoke(key);
}

std::string Clipboard::Text() {
  // Without SDL's video, or with no text on the system's clipboard, the text last given to SetText
  // answers.
  if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return Singleton::Of<Clipboard>()._text;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text.get();
}

void Clipboard::SetText(const std::string& text) {
  Singleton::Of<Clipboard>()._text = text;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

}  // namespace Hearth::Engine
