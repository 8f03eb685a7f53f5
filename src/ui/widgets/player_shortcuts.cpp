/*
 * Opens the profile and the shop from the header, and shows a mark when progress may not be saved.
 * A save request clears the remembered failure and shows the mark only if the device is offline; a
 * failed commit then raises it even online. A tap either dismisses the mark or explains the
 * problem.
 */
#include "ui/widgets/player_shortcuts.h"

#include "platform/device.h"
#include "player/domain/saving/snapshot_service.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "services/domain/analytics/button_tracker.h"
#include "ui/view.h"

namespace Game::Scripts {
namespace {

bool IsOnline() { return Singleton::Of<Platform::Device>().IsOnline(); }

}  // namespace

void PlayerInfoPrefab::Bind(Binder& bind) {
  bind(_buttonAvatar, "button_avatar");
  bind(_buttonBuyEnergy, "button_buy_energy");
  bind(_buttonBuyGem, "button_buy_gem");
}

void PlayerInfoPrefab::OnCreate() {
  AddListener(_buttonAvatar, this, [] {
    FirebaseButtonTracker::LogProfileClick();
    UiExtension::OpenModal(ModalKeys::Profile);
  });
  AddListener(_buttonBuyEnergy, this, [] {
    FirebaseButtonTracker::LogAddEnergyClick();
    UiExtension::OpenModal(ModalKeys::Shop, {ShopTabCategory::ENERGY});
  });
  AddListener(_buttonBuyGem, this, [] {
    FirebaseButtonTracker::LogAddGemClick();
    UiExtension::OpenModal(ModalKeys::Shop, {ShopTabCategory::GEM});
  });
}

void CloudSaveStatus::Bind(Binder& bind) { bind(_buttonStatus, "status"); }

void CloudSaveStatus::OnCreate() {
  AddListener(_buttonStatus, this, &CloudSaveStatus::OnClick);
  // Not part of _subscription, so the Clear in OnDisable leaves this handler in place.
  Singleton::Of<SnapshotService>().CommitFailed.Add(*this, [this] {
    _hasCommitFailed = true;
    ShowMark(true);
  });
}

void CloudSaveStatus::OnEnable() {
  _subscription.On(Signals::RequestSaveData, this, &CloudSaveStatus::OnStartRequestSave);
}

void CloudSaveStatus::OnStartRequestSave() {
  // Cleared as each save request starts, so that an earlier failure doesn't outlive a later pass
  // that succeeds.
  _hasCommitFailed = false;
  ShowMark(!IsOnline());
}

void CloudSaveStatus::ShowMark(bool isUnsaved) {
  // Until the tutorial is completed the mark stays hidden, even after a failure.
  _buttonStatus->SetActive(isUnsaved && TutorialManager::IsCompleted());
}

void CloudSaveStatus::OnClick() {
  // The connection has returned since the mark was raised and no commit has failed, so there is
  // nothing left to report.
  if (IsOnline() && !_hasCommitFailed) return ShowMark(false);
  UiExtension::OpenModalTryAgain(LocalizationUtils::GetCommon("Cannot_save_progress"), {}, true, true,
                                 ConfirmType::Notification);
}

}  // namespace Game::Scripts
