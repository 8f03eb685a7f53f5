// The first screen, and the conductor of everything between the boot and the playable island: the connection check,
// the remote configuration, the version test, the login and the first island. It does the last again after an account
// switch, and then destroys itself.
#pragma once

#include "engine/navigation/panel.h"
#include "startup/domain/messages.h"
#include "ui/view_fwd.h"

namespace Game::Scripts {

class ScreenSplashArt : public Panel {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override { _subscriptions.Clear(); }

  Task<> FakeLoading();
  void UpdateInfo(const std::string& content);
  void ShowPlayerId();

  void OnTimeSynced(bool isOnline);
  void OnClickTryAgain();
  Task<> HasInternet();
  void OnUpdateVersionLater();
  void OnLogin(const Login::LoginOutbound& outbound);
  Task<> OnLoginSuccess();
  Task<> OnSwitchAccount();
  Task<> EnterIsland();

  bool _isCanForceUpdate = false;
  Ref<Slider> loadingBar;
  Ref<Label> _textInfo, _textVersion, _textId;
  Ref<Button> _btnCopyId;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts
