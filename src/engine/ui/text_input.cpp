/*
 * Edits a text from typed characters, composed text and keys. _caret and _anchor are byte offsets
 * into _text that stand between whole characters, and what lies between them is selected. Typing,
 * pasting and deleting go through Replace, which keeps the length limit and raises Changed, while
 * SetText raises nothing. _composition is shown at the caret but isn't part of _text. While
 * focused, Update scrolls the label and places the marks in each frame.
 */
#include "engine/ui/text_input.h"

#include "engine/core/words.h"
#include "engine/input/input.h"
#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "engine/text/text_layout.h"
#include "engine/time/clocks.h"
#include "engine/ui/label.h"

namespace Hearth::Engine {
namespace {

constexpr int BlinkFrames = 30;

// The parameter is unsigned because a plain char may be signed, and bytes from 0x80 up would then
// be negative and pass for control characters.
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

// Without control characters, and cut before the first whole character that would take it past `units`.
std::string FirstUnits(std::string_view text, int units) {
  std::string kept;
  for (const char byte : text) {
    if (IsControl(byte)) continue;
    // A character is paid for at its first byte and the rest follow free. With 3 units, a
    // character of one and a character of two fit, and the next one ends the loop.
    if (!ContinuesCharacter(byte) && (units -= Utf16UnitsOf(byte)) < 0) break;
    kept += byte;
  }
  return kept;
}

// Steps back over continuation bytes: in "aé", which takes three bytes, it goes from 3 to 1.
size_t CharacterBefore(const std::string& text, size_t at) {
  if (at == 0) return 0;
  do {
    --at;
  } while (at > 0 && ContinuesCharacter(text[at]));
  return at;
}

size_t CharacterAfter(const std::string& text, size_t at) {
  if (at >= text.size()) return text.size();
  do {
    ++at;
  } while (at < text.size() && ContinuesCharacter(text[at]));
  return at;
}

}  // namespace

void TextInput::Read(const Attributes& read) { read(_maxLength, "max-length"); }

void TextInput::Bind(Binder& bind) {
  bind(_label, "text");
  bind.Optional(_placeholder, "placeholder");
  bind.Optional(_caretMark, "caret");
  bind.Optional(_selection, "selection");
  bind.Optional(_composed, "composition");
}

void TextInput::OnCreate() {
  // Markup that the player types shows as plain text.
  _label->EditStyle().IsRich = false;
  // These stay connected without focus, so each handler checks for it first.
  Input::TextTyped().Add(*this, &TextInput::Type);
  Input::TextComposed().Add(*this, &TextInput::Compose);
  Input::KeyPressed().Add(*this, &TextInput::OnKey);
}

void TextInput::OnDisable() {
  // Only the focused field gives up the text area, so that disabling another one doesn't take it
  // away.
  if (_isFocused) Input::SetTextArea(std::nullopt);
  _isFocused = false;
  _composition.clear();
}

void TextInput::SetText(const std::string& text) {
  _text = FirstUnits(text, _maxLength);
  _caret = _anchor = _text.size();
  _label->SetText(_text);
}

std::string TextInput::Selected() const {
  return _text.substr(std::min(_caret, _anchor), std::max(_caret, _anchor) - std::min(_caret, _anchor));
}

void TextInput::SetFocused(bool isFocused) {
  if (!isFocused) {
    if (_isFocused) Input::SetTextArea(std::nullopt);
    _composition.clear();
    _anchor = _caret;
    _label->SetText(_text);
    ScrollTo(0, 0);
  }
  // Raised only when focus is really lost, and last, so that listeners find the field settled.
  // They get a copy, which stays the same if one of them calls SetText.
  if (std::exchange(_isFocused, isFocused) && !isFocused) EditEnded.Invoke(std::string(_text));
}

void TextInput::Update() {
  if (_placeholder) _placeholder->SetActive(_text.empty() && _composition.empty() && !_isFocused);
  // Shown for frames 0 to 29, hidden for 30 to 59, and so on.
  if (_caretMark) _caretMark->SetActive(_isFocused && FrameClock::FrameCount() / BlinkFrames % 2 == 0);
  if (_selection) _selection->SetActive(_isFocused && _caret != _anchor);
  if (_composed) _composed->SetActive(_isFocused && !_composition.empty());
  if (!_isFocused) return;
  // Set again in each frame so that it follows a field that moves.
  Input::SetTextArea(GetRect().ScreenBounds());
  Show();
  if (Input::WasPointerPressed() && !GetRect().ScreenBounds().Contains(Input::PointerPosition())) SetFocused(false);
}

void TextInput::Show() {
  // While composing, the caret stands after the composed text.
  const size_t caret = _caret + _composition.size();
  ScrollTo(OffsetOf(caret), OffsetOf(_text.size() + _composition.size()));
  if (_caretMark) _caretMark->SetLocalPosition({OffsetOf(caret), 0});
  if (_selection && _caret != _anchor) {
    const float from = OffsetOf(std::min(_caret, _anchor)), to = OffsetOf(std::max(_caret, _anchor));
    _selection->GetNode().SetLocalPosition({from, 0});
    _selection->SetWidth(to - from);
  }
  if (_composed && !_composition.empty()) {
    const float from = OffsetOf(_caret);
    _composed->GetNode().SetLocalPosition({from, _composed->GetNode().LocalPosition().y});
    _composed->SetWidth(OffsetOf(caret) - from);
  }
}

void TextInput::ScrollTo(float caret, float end) {
  const Bounds box = _label->GetRect().LocalBounds();
  // Scrolls just far enough to bring the caret into the box: from -100 to 100 with the caret at
  // 130, a scroll of 0 becomes 30.
  float scroll = std::clamp(_scroll, caret - box.Max.x, caret - box.Min.x);
  // Comes second so that it wins: text that ends inside the box isn't scrolled.
  scroll = std::clamp(scroll, 0.0f, std::max(end - box.Max.x, 0.0f));
  if (scroll == _scroll) return;
  Rect& rect = _label->GetRect();
  // Moves by the difference, which keeps any other offset the label has.
  rect.SetOffset({rect.Offset().x + _scroll - scroll, rect.Offset().y});
  _scroll = scroll;
}

// From the label's left edge to the end of the first `bytes` of what it shows, at the size at which it is drawn.
float TextInput::OffsetOf(size_t bytes) const {
  const Bounds box = _label->GetRect().LocalBounds();
  // The same string that Compose puts in the label, so `bytes` counts the composed text too.
  const std::string shown = _text.substr(0, _caret) + _composition + _text.substr(_caret);
  TextStyle style = _label->Style();
  // Holds both sizes at the one drawn, so that a short beginning isn't laid out larger than the
  // whole text.
  style.Size = style.MinSize = _label->Layout().FontSize();
  return TextLayout(std::string_view(shown).substr(0, bytes), style, box.Size()).EndPoint(box).x;
}

void TextInput::Type(const std::string& text) {
  if (!_isFocused) return;
  // The typed text takes the place of the composed one.
  _composition.clear();
  Replace(text);
}

void TextInput::Compose(const std::string& text) {
  if (!_isFocused) return;
  // No length limit here, because Replace applies it once the text is typed.
  _composition = FirstUnits(text, std::numeric_limits<int>::max());
  _label->SetText(_text.substr(0, _caret) + _composition + _text.substr(_caret));
}

void TextInput::OnKey(Key key) {
  // During composition the keys must not change the text around it.
  if (!_isFocused || !_composition.empty()) return;
  const bool hasSelection = _caret != _anchor;
  const size_t first = std::min(_caret, _anchor), last = std::max(_caret, _anchor);
  switch (key) {
    case Key::Back:
      // Leaves the field, and keeps what was typed; the next Escape closes the window.
      Input::Consume(Key::Back);
      return SetFocused(false);
    // EditEnded comes before Submitted.
    case Key::Enter: SetFocused(false); return Submitted.Invoke();
    // A selection collapses to its near end instead of moving the caret: with 2 to 5 selected,
    // Left goes to 2 and Right to 5.
    case Key::Left: return MoveCaret(hasSelection ? first : CharacterBefore(_text, _caret), false);
    case Key::Right: return MoveCaret(hasSelection ? last : CharacterAfter(_text, _caret), false);
    case Key::Home: return MoveCaret(0, false);
    case Key::End: return MoveCaret(_text.size(), false);
    case Key::SelectLeft: return MoveCaret(CharacterBefore(_text, _caret), true);
    case Key::SelectRight: return MoveCaret(CharacterAfter(_text, _caret), true);
    case Key::SelectHome: return MoveCaret(0, true);
    case Key::SelectEnd: return MoveCaret(_text.size(), true);
    case Key::SelectAll:
      _anchor = 0;
      _caret = _text.size();
      return;
    case Key::Backspace:
      // Selects the character before the caret for Replace to remove. At the start nothing is
      // selected, so nothing changes.
      if (!hasSelection) _anchor = CharacterBefore(_text, _caret);
      return Replace("");
    case Key::Delete:
      if (!hasSelection) _anchor = CharacterAfter(_text, _caret);
      return Replace("");
    case Key::Copy:
      if (hasSelection) Clipboard::SetText(Selected());
      return;
    case Key::Cut:
      if (!hasSelection) return;
      Clipboard::SetText(Selected());
      return Replace("");
    // Replace drops line breaks and other control characters, and cuts what doesn't fit.
    case Key::Paste: return Replace(Clipboard::Text());
  }
}

void TextInput::MoveCaret(size_t to, bool selects) {
  _caret = to;
  if (!selects) _anchor = to;
}

void TextInput::Replace(const std::string& text) {
  const size_t first = std::min(_caret, _anchor), last = std::max(_caret, _anchor);
  // The selected text makes room, since it goes: with a limit of 10, 9 units in use and 4 of them
  // selected, 5 may come in.
  const int room = _maxLength - Utf16Length(_text) + Utf16Length(std::string_view(_text).substr(first, last - first));
  const std::string typed = FirstUnits(text, room);
  const std::string before = _text;
  _text = _text.substr(0, first) + typed + _text.substr(last);
  // Has to use the length after cutting, or the caret could land past the inserted text.
  _caret = _anchor = first + typed.size();
  _label->SetText(_text);
  // Putting the same text over a selection raises nothing. The caret and label are already up to
  // date when listeners run.
  if (_text != before) Changed.Invoke(std::string(_text));
}

}  // namespace Hearth::Engine
