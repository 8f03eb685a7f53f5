// One line of text that the player types. A tap on it takes the keyboard; Enter, Escape or a tap elsewhere gives it
// up. It keeps a caret and a selection, edited with the desktop's keys, and shows what an input method is composing.
#pragma once

#include <string>

#include "engine/ui/pointer_handler.h"

namespace Hearth::Engine {

class Label;
enum class Key;

// Children: the label "text", and optionally "placeholder", and "caret", "selection" and "composition" (children of the
// label; the last underlines what an input method composes).
// Attribute: max-length, in UTF-16 units, as a rule on names counts them: two for a character beyond the first 65536.
// Text longer than the field is shown shrunk, and when it is too long even then, the field scrolls to keep the caret
// in sight.
class TextInput : public PointerHandler {
 public:
  // Only for what the player does.
  Listeners<const std::string&> Changed;
  Listeners<const std::string&> EditEnded;
  // Enter, after EditEnded: the window does what its main button does.
  Listeners<> Submitted;

  const std::string& Text() const { return _text; }
  // Puts the caret at the end.
  void SetText(const std::string& text);
  void SetMaxLength(int units) { _maxLength = units; }
  bool IsFocused() const { return _isFocused; }
  void SetFocused(bool isFocused);
  // In bytes of Text(). The selection runs from the anchor to the caret.
  size_t Caret() const { return _caret; }
  std::string Selected() const;

  void OnPointerClick(const Touch&) override { SetFocused(true); }

 protected:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override;

 private:
  void Update() override;
  void Type(const std::string& text);
  void Compose(const std::string& text);
  void OnKey(Key key);
  void MoveCaret(size_t to, bool selects);
  // Replaces the selection, which may be empty, with as much of `text` as max-length allows.
  void Replace(const std::string& text);
  void Show();
  // Moves the text sideways so that the caret lies inside the label's box, and the end of the text no further left than
  // its right edge; both are in the label's units.
  void ScrollTo(float caret, float end);
  float OffsetOf(size_t bytes) const;

  std::string _text;
  // Shown at the caret while an input method composes it.
  std::string _composition;
  size_t _caret = 0, _anchor = 0;
  int _maxLength = 64;
  // How far the text is moved left, to show its end.
  float _scroll = 0;
  bool _isFocused = false;
  Ref<Label> _label;
  Ref<Node> _placeholder, _caretMark;
  Ref<Rect> _selection, _composed;
};

}  // namespace Hearth::Engine
