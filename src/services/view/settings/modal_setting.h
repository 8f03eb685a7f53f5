// The device's settings, the player's id and the way to the account, beside the community page.
#pragma once

#include "quests/view/tutorial/interrupting_modal.h"

namespace Game::Scripts {

class ButtonTab;

class ModalSetting : public InterruptingModal {
 public:
  void Initialize(const Arguments& args) override;
  void DidPushEnter() override;

 private:
  void Bind(Binder& bind) override;
  void SetUpTabs();
  void SetUpSwitches();
  void ShowPage(bool isCommunity);
  void ShowTexts();

  Ref<Button> _buttonChangeLanguage, _buttonCopy, buttonMyAccount, buttonSupport;
  Ref<Label> _userId, _version, languageName;
  Ref<Toggle> toggleMusic, toggleSound, toggleNotification, toggleConfirmGem;
  Ref<ButtonTab> toggleSetting, toggleCommunity;
  Ref<Node> settingFrame, communityFrame;
};

}  // namespace Game::Scripts
