// The player's name, picture, level and id. The name is edited in place.
#pragma once

#include "ui/modals/game_modal.h"

namespace Game::Scripts {

class CellAvatarSelection;

class ModalProfile : public GameModal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  void OnClickChangeName();
  void OnNameChanged(int resultCode);

  Ref<Button> _buttonChangeName, _buttonCopyId, _buttonBadges;
  Ref<CellAvatarSelection> cellAvatarSelection;
  Ref<Label> _txtLevel, _txtPlayerId;
  Ref<TextInput> _inputField;
};

}  // namespace Game::Scripts
