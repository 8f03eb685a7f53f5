// The one screen of the game: the counters, buttons and strips that lie over the island. This class is its buttons and
// its coming and going; FlyingRewards, PopupScheduler and ResultReactions share its node.
#pragma once

#include "engine/navigation/panel.h"
#include "ui/view_fwd.h"

namespace Game::Scripts::UI {

class ButtonFlashAds;
class ScrollEventView;
class ScrollPackView;

class ScreenGamePlay : public Panel {
 public:
  void Initialize(const Arguments& args) override;
  void DidPushEnter() override;

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { _subscriptions.Clear(); }

  void InitListener();
  // Brings the buttons and strips up to date with what the player has unlocked.
  void SetupUI();
  // A request made by a reload itself is dropped.
  void ReloadButtonOnScreen(bool withEvents);
  void GetMailData();
  void HideUIGamePlay(bool isHide, bool isHidePlayerInfo);
  void OnEnableGraphicRaycaster(bool isEnabled) { GetRect().TakesInput = isEnabled; }

  void InitTutorial();
  void TutorialShowElementPlayerInfo(bool isEnable);
  void TutorialShowElementGamePlay(bool isEnable);

  void OnClickMenu();
  void DisableExpandMenu();

  Ref<Rect> _canvasGroupPlayerInfo, _canvasGroupGamePlay, _canvasGroupBottomRight;
  Ref<Button> _buttonIsland, buttonDailyTasks, _buttonStorage, _buttonShop, _buttonMenu, _buttonMail, _buttonSetting,
      _buttonCheckIn, _buttonCheat;
  Ref<Toggle> _toggleAutoPlay;
  Ref<Node> _expandMenu;
  // Its opening, its stay and its closing.
  Tween _menuMotion;
  double _menuOpenedAt = 0;
  Ref<ButtonFlashAds> _buttonFlashAds;
  Ref<ScrollEventView> _scrollEventView;
  Ref<ScrollPackView> _scrollPackView;
  // The tutorial has taken the counters away, and a closing modal does not bring them back.
  bool _isTutorialHandleUITop = false;
  // Frame time of the last fetch that succeeded.
  std::optional<double> _lastTimeGetMail;
  bool _isReloadingButton = false;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
