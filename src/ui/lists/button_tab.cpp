/*
 * Switches a tab between its idle and selected looks: when selected, the label and marker show,
 * the icon rises and the notification mark moves aside. The active flag of the "selected" node is
 * the only record of the state.
 */
#include "ui/lists/button_tab.h"

#include "ui/view.h"

namespace Game::Scripts {

constexpr float TabSeconds = 0.1f;
constexpr float SelectedIconHeight = 36, IdleIconHeight = -14;
constexpr Vec2 SelectedMarkOffset{18, 64};

void ButtonTab::Bind(Binder& bind) {
  bind(_button);
  bind(_txtTabName, "label");
  bind(_imgIconTab, "icon");
  bind(_imgNotification, "notification");
  bind(_gOSelected, "selected");
}

void ButtonTab::OnCreate() { _txtTabName->SetActive(false); }

void ButtonTab::SetName(std::string text) { _txtTabName->SetText(std::move(text)); }

void ButtonTab::SetIcon(const Sprite* sprite) { _imgIconTab->GetNode().Get<Image>()->SetSprite(sprite); }

void ButtonTab::SetActiveName(bool isActive) {
  // Repeating the current state does nothing, so the slides are not started again.
  if (_gOSelected->IsActiveSelf() == isActive) return;
  _gOSelected->SetActive(isActive);
  _txtTabName->SetActive(isActive);
  _imgIconTab->SlideTo({_imgIconTab->Offset().x, isActive ? SelectedIconHeight : IdleIconHeight}, TabSeconds);
  _imgNotification->SlideTo(isActive ? SelectedMarkOffset : Vec2(0), TabSeconds);
}

void ButtonTab::AddListener(Callback action) {
  // Clearing first lets a modal set its tabs up again without one click running several actions.
  UiExtension::RemoveAllListeners(_button);
  UiExtension::AddListener(_button, this, std::move(action));
}

}  // namespace Game::Scripts
