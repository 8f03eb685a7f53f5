/*
 * Shows a button when a save pass starts offline, when copies fail or when a commit fails, and
 * explains the cause on a click. Each new save request judges the state afresh.
 */
#include "shell/widgets/cloud_save_status.h"

#include "kernel/domain/saving/snapshot_service.h"
#include "platform/device.h"
#include "platform/save_copies.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/view.h"

namespace Game::Scripts {

namespace {

bool IsOnline() { return Singleton::Of<Platform::Device>().IsOnline(); }

// Progress is saved, but without copies a save that the disk damages could not be put back.
bool AreCopiesFailing() {
  // Find, unlike Of, is checked for null here: with no copies service there is no failure to
  // report.
  auto* copies = Singleton::Find<Platform::SaveCopies>();
  return copies && copies->Failure().has_value();
}

}  // namespace

void CloudSaveStatus::Bind(Binder& bind) { bind(_buttonStatus, "status"); }

void CloudSaveStatus::OnCreate() {
  AddListener(_buttonStatus, this, &CloudSaveStatus::OnClick);
  // Added once at creation, so a failed commit is remembered even while the widget is disabled.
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
  ShowMark(!IsOnline() || AreCopiesFailing());
}

void CloudSaveStatus::ShowMark(bool isUnsaved) {
  // Before the tutorial is completed the mark stays hidden, whatever failed.
  _buttonStatus->SetActive(isUnsaved && TutorialManager::IsCompleted());
}

void CloudSaveStatus::OnClick() {
  const bool isUnsaved = !IsOnline() || _hasCommitFailed;
  // The state may have mended since the mark appeared; the click then just hides it. When both
  // troubles hold, the unsaved progress is the one reported.
  if (!isUnsaved && !AreCopiesFailing()) return ShowMark(false);
  UiExtension::OpenModalTryAgain(LocalizationUtils::GetCommon(isUnsaved ? "Cannot_save_progress" : "Cannot_back_up"),
                                 {}, true, true, ConfirmType::Notification);
}

}  // namespace Game::Scripts
