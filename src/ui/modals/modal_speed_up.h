// The popup that offers to finish a timer early, for gems or an advert. UiExtension opens it.
#pragma once

#include "ui/modals/game_modal.h"

namespace Game::Scripts {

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

}  // namespace Game::Scripts
