#include "shell/widgets/cloud_save_status.h"

#include "kernel/domain/saving/snapshot_service.h"
#include "platform/device.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"

namespace Game::Scripts {

namespace {

bool IsOnline() { return Singleton::Of<Platform::Device>().IsOnline(); }

}  // namespace

void CloudSaveStatus::Bind(Binder& bind) { bind(_buttonStatus, "status"); }

void CloudSaveStatus::OnCreate() {
  AddListener(_buttonStatus, this, &CloudSaveStatus::OnClick);
  Singleton::Of<SnapshotService>().CommitFailed.Add(*this, [this] {
    _hasCommitFailed = true;
    ShowMark(true);
  });
}

void CloudSaveStatus::OnEnable() {
  _subscription.On(Signals::RequestSaveData, this, &CloudSaveStatus::OnStartRequestSave);
}

void CloudSaveStatus::OnStartRequestSave() {
  _hasCommitFailed = false;
  ShowMark(!IsOnline());
}

void CloudSaveStatus::ShowMark(bool isUnsaved) {
  _buttonStatus->SetActive(isUnsaved && TutorialManager::IsCompleted());
}

void CloudSaveStatus::OnClick() {
  if (IsOnline() && !_hasCommitFailed) return ShowMark(false);
  UiExtension::OpenModalTryAgain(LocalizationUtils::GetCommon("Cannot_save_progress"), {}, true, true,
                                 ConfirmType::Notification);
}

}  // namespace Game::Scripts
