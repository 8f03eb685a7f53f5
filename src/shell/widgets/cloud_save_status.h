// The main screen's mark that progress is not being saved.
#pragma once

#include "ui/view_fwd.h"

namespace Game::Scripts {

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
