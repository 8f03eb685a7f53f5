// Chooses the avatar and the frame. Nothing changes until the use button is pressed. It returns to the profile.
#pragma once

#include "ui/modals/game_modal.h"

namespace Game::Scripts {

class CellAvatarSelection;

class ModalChangeAvatar : public GameModal {
 public:
  void Initialize(const Arguments& args) override;
  void OnClickClose() override;

 private:
  void Bind(Binder& bind) override;
  void ShowList(RecyclingList& list, bool (*belongs)(int id));
  void OnSelect(int id);

  int _previewAvatarId = 0;
  int _previewFrameId = 0;
  Ref<RecyclingList> _avatarScroller, borderScroller;
  Ref<CellAvatarSelection> _preview;
  Ref<Button> _buttonUse;
};

}  // namespace Game::Scripts
