// The popup that asks a question, or the price of a purchase, before going on. UiExtension opens it.
#pragma once

#include "ui/modals/game_modal.h"

namespace Game::Scripts {

class ModalConfirm : public GameModal {
 public:
  struct ModalConfirmData {
    ConfirmType confirmType = ConfirmType::YesNo;
    std::string content;
    std::optional<Resource> cost;
    // Before the boost-up's discount.
    int64_t originCost = 0;
    Callback onYesClick, onNoClick;
    bool disableBlurOnClose = true;
    bool disablePlayerInfo = false;
    bool showAskAgainCheckbox = false;
  };

  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  void SetupUI();
  void DisableGemWarning(bool isOn);

  ModalConfirmData _data;
  Ref<Label> _title, _content, _textYes, _textNo;
  Ref<Button> _buttonYes, _buttonNo;
  Ref<ResourceView> _price;
  Ref<BoostUpIcon> _boostUpIcon;
  Ref<Toggle> _disableToggle;
};

}  // namespace Game::Scripts
