// The system's input turned into the engine's: the mouse and fingers into pointers in screen units, keys into `Key`s,
// typed text and an input method's unfinished text into text events, and the input method told where the text field
// is.
#pragma once

#include <map>
#include <optional>

#include "engine/input/input.h"

struct SDL_Window;
union SDL_Event;

namespace Hearth::Engine {

class WindowInput {
 public:
  explicit WindowInput(SDL_Window* window) : _window(window) {}

  // Typing goes through the input method only while a text field has the keyboard, and its candidates show beside the
  // field.
  void FollowTextArea();
  // Queues what the event gives of input, if anything.
  void Queue(const SDL_Event& event);
  // The releases of whatever is held will never come, as where the window is minimised: each is cancelled.
  void CancelHeld();

 private:
  void QueueFinger(PointerPhase phase, int64_t finger, Vec2 fraction);
  Vec2 MouseToScreen(int x, int y) const;

  SDL_Window* _window;
  // The system's finger for each pointer id in use.
  std::map<int, int64_t> _fingers;
  // The text field's, as the input method was last told.
  std::optional<Bounds> _textArea;
};

}  // namespace Hearth::Engine
