// One line of text that the player types. A tap on it takes the keyboard; Enter or a tap elsewhere gives it up.
#pragma once

#include <string>

#include "engine/ui/pointer_handler.h"

namespace Hearth::Engine {

class Label;
enum class Key;

// Children: the label "text", and optionally "placeholder" and "caret" (a child of the label). Attribute: max-length,
// in characters.
class TextInput : public PointerHandler {
 public:
  // Only for what the player does.
  Listeners<const std::string&> Changed;
  Listeners<const std::string&> EditEnded;

  const std::string& Text() const { return _text; }
  void SetText(const std::string& text);
  bool IsFocused() const { return _isFocused; }
  void SetFocused(bool isFocused);

  void OnPointerClick(const Touch&) override { SetFocused(true); }

 protected:
  void Read(const Attributes& read) override;
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDisable() override { _isFocused = false; }

 private:
  void Update() override;
  void Type(const std::string& text);
  void OnKey(Key key);
  void Edit(const std::string& text);

  std::string _text;
  int _maxLength = 64;
  bool _isFocused = false;
  Ref<Label> _label;
  Ref<Node> _placeholder, _caret;
};

}  // namespace Hearth::Engine
