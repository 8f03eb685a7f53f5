// Two small parts of the main screen: the header's shortcuts, and the mark that progress is not being saved.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts {

// Children: "button_avatar", "button_buy_energy" and "button_buy_gem".
class PlayerInfoPrefab : public Widget {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;

  Ref<Button> _buttonAvatar, _buttonBuyEnergy, _buttonBuyGem;
};

class CloudSaveStatus : public Widget {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _subscription.Clear(); }
  void OnStartRequestSave();
  void ShowMark(bool isUnsaved);
  void OnClick();

  Ref<Button> _buttonStatus;
  SubscriptionBag _subscription;
  // Since the last pass began. A full disk does that to a device that is online.
  bool _hasCommitFailed = false;
};

}  // namespace Game::Scripts
