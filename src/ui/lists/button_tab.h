// One tab of a row of tabs over a list.
#pragma once

#include <string>
#include "ui/ui_extension.h"

namespace Hearth::Engine {
struct Sprite;
}

namespace Game::Scripts {

// The kit's "tab".
class ButtonTab : public Widget {
 public:
  int tabIndex = 0;

  void SetName(std::string text);
  void SetIcon(const Sprite* sprite);
  void SetActiveName(bool isActive);
  void SetNotification(bool isShown) { _imgNotification->SetActive(isShown); }
  // In place of any earlier action.
  void AddListener(Callback action);

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Button> _button;
  Ref<Label> _txtTabName;
  Ref<Rect> _imgIconTab, _imgNotification;
  Ref<Node> _gOSelected;
};

}  // namespace Game::Scripts
