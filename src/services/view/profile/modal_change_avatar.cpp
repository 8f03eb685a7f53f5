/*
 * Holds a tentative avatar and frame, copied from the account on opening, and sends both in one
 * request when the use button is pressed. Two recycled lists draw on the same table of ids, split
 * by kind. A tap reaches OnSelect, which checks the id before storing it and redrawing the preview
 * and both lists.
 */
#include "services/view/profile/modal_change_avatar.h"

#include "gamedata/tables/player_tables.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_auth.h"
#include "services/domain/profile/profile_service.h"
#include "services/view/profile/cell_avatar_selection.h"
#include "ui/view.h"

namespace Game::Scripts {

using namespace Profile;

void ModalChangeAvatar::Bind(Binder& bind) {
  bind(_avatarScroller, "avatars");
  bind(borderScroller, "frames");
  bind(_preview, "preview");
  bind(_buttonUse, "button_use");
}

void ModalChangeAvatar::Initialize(const Arguments&) {
  // Both ids are set before the lists are shown, since the cells compare themselves with them to
  // place the mark.
  _previewAvatarId = Player::Auth().AvatarId;
  _previewFrameId = Player::Auth().FrameId;
  _preview->ShowProfile(_previewAvatarId, _previewFrameId);
  ShowList(*_avatarScroller, ProfileUtils::IsAvatar);
  ShowList(*borderScroller, ProfileUtils::IsFrame);
  // The members are read at the moment of the tap, so the latest choice is sent, even if it is
  // unchanged.
  AddListener(_buttonUse, this, [this] {
    VodeMessenger::PublishInbound(ChangeAvatarInbound{.AvatarId = _previewAvatarId, .FrameId = _previewFrameId});
  });
}

void ModalChangeAvatar::OnClickClose() { UiExtension::PopThenPushModal(ModalKeys::Profile, this).Forget(); }

void ModalChangeAvatar::ShowList(RecyclingList& list, bool (*belongs)(int id)) {
  std::vector<int> ids = VodeLoader::GetCsv<Csv::ProfileData>().data.Keys();
  std::erase_if(ids, std::not_fn(belongs));
  // The ids are captured by value, so that cells filled during later scrolling still have them.
  list.Show<CellAvatarSelection>(CellAvatarSelection::Address, ids.size(),
                                 [this, ids](CellAvatarSelection& cell, int index) {
                                   const int id = ids[index];
                                   cell.SetAvatarOrBorder(id, true);
                                   cell.SetSelectState(id == _previewAvatarId || id == _previewFrameId);
                                   cell.SetOnClick([this, id] { OnSelect(id); });
                                 });
}

void ModalChangeAvatar::OnSelect(int id) {
  // A locked id brings only a toast with its requirements, and the preview stays as it was. The id
  // came from this table's keys, so at() finds its row.
  if (ProfileUtils::ValidateAvatar(id) != LogicCode::SUCCESS) {
    const auto& row = VodeLoader::GetCsv<Csv::ProfileData>().data.at(id);
    return ToastUtils::ShowRequirementAvatar(row.levelRequirement.levelNumber, row.questRequirement.questId,
                                             row.characterRequirement.characterId, row.mapRequirement);
  }
  (ProfileUtils::IsFrame(id) ? _previewFrameId : _previewAvatarId) = id;
  _preview->ShowProfile(_previewAvatarId, _previewFrameId);
  // Refilling the cells takes the mark off the earlier choice as well as putting it on the new
  // one.
  _avatarScroller->RefreshCells();
  borderScroller->RefreshCells();
}

}  // namespace Game::Scripts
