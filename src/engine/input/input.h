// Fingers, keys and typed text. The window or a script queues events, and each frame delivers them in order before
// any Update. Positions are in screen units.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/core/math.h"
#include "engine/scene/geometry.h"

namespace Hearth::Engine {

// Move comes only while the pointer is down. Cancel ends a touch that must not count as a tap.
enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
  PointerPhase Phase = PointerPhase::Down;
  Vec2 Position{0};
  // 0 for the mouse or the first finger down, 1 for a second finger, and so on.
  int Id = 0;
};

struct WheelEvent {
  Vec2 Position{0};
  // Positive away from the player, which zooms in.
  float Notches = 0;
};

// The Select keys move the caret with Shift held, which stretches the selection.
enum class Key {
  Back,
  Backspace,
  Delete,
  Enter,
  Left,
  Right,
  Home,
  End,
  SelectLeft,
  SelectRight,
  SelectHome,
  SelectEnd,
  SelectAll,
  Copy,
  Cut,
  Paste
};

struct TextEvent {
  std::string Text;
};

// Text that an input method is composing and has not yet committed. Empty when the composition ends.
struct CompositionEvent {
  std::string Text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, Key, TextEvent, CompositionEvent>;

class Input {
 public:
  // Screen units that a finger may stray and still tap: about the tremble of a fingertip on a phone.
  static constexpr float TouchSlop = 24;

  static Listeners<const PointerEvent&>& Pointer();
  static Listeners<const WheelEvent&>& Wheel();
  static Listeners<Key>& KeyPressed();
  static Listeners<const std::string&>& TextTyped();
  static Listeners<const std::string&>& TextComposed();

  // The state of pointer 0. The position stays where the pointer last was.
  static Vec2 PointerPosition();
  static bool IsPointerDown();
  // During this frame.
  static bool WasPointerPressed();
  static bool WasPointerReleased();
  static bool WasKeyPressed(Key key);
  // A key listener that has dealt with the key hides it from WasKeyPressed for the rest of the frame.
  static void Consume(Key key);
  static int PointerCount();

  // Where the text field that has the keyboard lies, so that an input method shows its candidates beside it. None
  // while no field has it, and then keys are keys and no input method takes them.
  static void SetTextArea(std::optional<Bounds> area) { Self()._textArea = area; }
  static const std::optional<Bounds>& TextArea() { return Self()._textArea; }

  static void Queue(InputEvent event);
  // Scene::Step calls it.
  static void Deliver();

 private:
  void Deliver(const PointerEvent& event);
  void Deliver(const WheelEvent& event) { _wheel.Invoke(event); }
  static Input& Self();
  void Deliver(Key key);
  void Deliver(const TextEvent& event) { _textTyped.Invoke(event.Text); }
  void Deliver(const CompositionEvent& event) { _textComposed.Invoke(event.Text); }

  Listeners<const PointerEvent&> _pointer;
  Listeners<const WheelEvent&> _wheel;
  Listeners<Key> _keyPressed;
  Listeners<const std::string&> _textTyped;
  Listeners<const std::string&> _textComposed;
  std::vector<InputEvent> _queue;
  std::vector<int> _pointersDown;
  std::vector<Key> _keysPressed;
  Vec2 _position{0};
  std::optional<Bounds> _textArea;
  bool _wasPressed = false;
  bool _wasReleased = false;
};

// The system's when there is a window, and the program's own otherwise.
class Clipboard {
 public:
  static std::string Text();
  static void SetText(const std::string& text);

 private:
  std::string _text;
};

}  // namespace Hearth::Engine
