#include "engine/ui/text_input.h"

#include "engine/input/input.h"
#include "engine/scene/attributes.h"
#include "engine/scene/binder.h"
#include "engine/time/clocks.h"
#include "engine/ui/label.h"

namespace Hearth::Engine {
namespace {

constexpr int BlinkFrames = 30;

bool ContinuesCharacter(unsigned char byte) { return (byte & 0xc0) == 0x80; }
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7f; }

std::string FirstCharacters(const std::string& text, int count) {
  std::string kept;
  for (const char byte : text) {
    if (IsControl(byte)) continue;
    if (!ContinuesCharacter(byte) && count-- == 0) break;
    kept += byte;
  }
  return kept;
}

std::string WithoutLastCharacter(std::string text) {
  while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

void TextInput::Read(const Attributes& read) { read(_maxLength, "max-length"); }

void TextInput::Bind(Binder& bind) {
  bind(_label, "text");
  bind.Optional(_placeholder, "placeholder");
  bind.Optional(_caret, "caret");
}

void TextInput::OnCreate() {
  _label->EditStyle().IsRich = false;
  Input::TextTyped().Add(*this, &TextInput::Type);
  Input::KeyPressed().Add(*this, &TextInput::OnKey);
}

void TextInput::SetText(const std::string& text) {
  _text = FirstCharacters(text, _maxLength);
  _label->SetText(_text);
}

void TextInput::SetFocused(bool isFocused) {
  if (std::exchange(_isFocused, isFocused) && !isFocused) EditEnded.Invoke(std::string(_text));
}

void TextInput::Update() {
  if (_placeholder) _placeholder->SetActive(_text.empty() && !_isFocused);
  if (_caret) _caret->SetActive(_isFocused && FrameClock::FrameCount() / BlinkFrames % 2 == 0);
  if (!_isFocused) return;
  if (_caret) _caret->SetLocalPosition({_label->Layout().EndPoint(_label->GetRect().LocalBounds()).x, 0});
  if (Input::WasPointerPressed() && !GetRect().ScreenBounds().Contains(Input::PointerPosition())) SetFocused(false);
}

void TextInput::Type(const std::string& text) {
  if (_isFocused) Edit(_text + text);
}

void TextInput::OnKey(Key key) {
  if (!_isFocused) return;
  if (key == Key::Backspace) Edit(WithoutLastCharacter(_text));
  if (key == Key::Paste) Type(Clipboard::Text());
  if (key == Key::Enter) SetFocused(false);
}

void TextInput::Edit(const std::string& text) {
  const std::string before = _text;
  SetText(text);
  if (_text != before) Changed.Invoke(std::string(_text));
}

}  // namespace Hearth::Engine
