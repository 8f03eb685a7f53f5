// The small popups that every feature uses: a question, an offer to finish a timer early, and a notice. UiExtension
// opens them.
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

class ModalSpeedUp : public GameModal {
 public:
  struct Data {
    // The seconds that an advert takes off.
    int speedUpByAdsNumber = 0;
    int64_t price = 0;
    int64_t originPrice = 0;
    bool disableBlurOnClose = true;
    bool disablePlayerInfo = false;
    Callback onGemClick, onAdsClick;
  };

  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;

  Data _data;
  Ref<Label> _txtGem, _txtAds;
  Ref<Button> _btnGem, _btnAds;
  Ref<BoostUpIcon> _boostUpIcon;
};

// Shows its first argument if that is a text.
class ModalNotification : public Modal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;

  Ref<Label> _content;
};

}  // namespace Game::Scripts
