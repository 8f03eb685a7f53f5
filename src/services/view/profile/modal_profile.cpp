/*
 * Fills the profile from the player's account and wires its controls when it opens. Ending an edit
 * of the name publishes a request, and its answer reaches OnNameChanged, which restores the change
 * button and reports the result. The picture and the badges button each replace this modal with
 * another.
 */
#include "services/view/profile/modal_profile.h"

#include "engine/ui/text_input.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_auth.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "services/domain/profile/profile_service.h"
#include "services/view/profile/cell_avatar_selection.h"
#include "ui/view.h"
#include "ui/view_utils.h"

namespace Game::Scripts {

void ModalProfile::Bind(Binder& bind) {
  bind(cellAvatarSelection, "picture");
  bind(_inputField, "name");
  bind(_buttonChangeName, "button_change_name");
  bind(_txtLevel, "level");
  bind(_txtPlayerId, "player_id");
  bind(_buttonCopyId, "button_copy_id");
  bind(_buttonBadges, "button_badges");
}

void ModalProfile::Initialize(const Arguments&) {
  const PlayerAuth& account = Player::Auth();
  _txtLevel->SetNumber(Player::Money().Level);
  _txtPlayerId->SetText(TextUtils::GetPlayerIdForDisplay());
  // The limit comes from the profile service, so that the field and the service share one longest
  // length.
  _inputField->SetMaxLength(Profile::ProfileService::LongestName);
  _inputField->SetText(TextUtils::GetPlayerNameForDisplay(account.PlayerName));
  // Validation is on here, so a picture the player may not use shows as locked, unlike in the
  // chooser's preview.
  cellAvatarSelection->ShowProfile(account.AvatarId, account.FrameId, true);

  cellAvatarSelection->SetOnClick([this] { UiExtension::PopThenPushModal(ModalKeys::ChangeAvatar, this); });
  AddListener(_buttonBadges, this, [this] { UiExtension::PopThenPushModal(ModalKeys::Badges, this); });
  AddListener(_buttonCopyId, this, ClipboardUtils::CopyUserIdToClipboard);
  AddListener(_buttonChangeName, this, &ModalProfile::OnClickChangeName);
  _inputField->EditEnded.Add(
      [](const std::string& name) { VodeMessenger::PublishInbound(Profile::ChangeNameInbound{.Name = name}); });
  _subscriptions.On<Profile::ChangeNameOutbound>(
      [this](const Profile::ChangeNameOutbound& result) { OnNameChanged(result.ResultCode); });
}

void ModalProfile::OnClickChangeName() {
  // Hidden during the edit; OnNameChanged brings it back after a failure too, so that the player
  // can try again.
  _buttonChangeName->SetActive(false);
  ToastUtils::Show(LocalizationUtils::GetGameUI("Enter_new_player_name"));
  _inputField->SetFocused(true);
}

void ModalProfile::OnNameChanged(int resultCode) {
  _buttonChangeName->SetActive(true);
  // The field keeps the typed text after a failure, ready to be corrected.
  if (resultCode != LogicCode::SUCCESS) return ToastUtils::ShowLogicCode(resultCode);
  ToastUtils::Show(LocalizationUtils::GetCommon("Update_successful"));
  // Read back from the account, so that the field shows the stored name in its display form and
  // not the text as typed.
  _inputField->SetText(TextUtils::GetPlayerNameForDisplay(Player::Auth().PlayerName));
}

}  // namespace Game::Scripts
