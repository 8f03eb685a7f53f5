// Asks whether the player will watch an advert for a reward. The answer's action runs once the modal is gone.
#pragma once

#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

class ModalWatchAds : public GameModal {
 public:
  void Initialize(const Arguments& args) override;
  void WillPopExit(const Arguments& popArgs) override;
  // The back key counts as "no", since the opener may be waiting for an answer.
  void DidPopExit() override;

 private:
  void Bind(Binder& bind) override;
  void SetupUI();
  Task<> Answer(Callback action);

  ModalWatchAdsData _data;
  bool _isAnswered = false;
  Ref<Button> _buttonYes, _buttonNo;
  Ref<Node> _reward;
  Ref<Image> _imgReward;
  Ref<Label> _txtTitle, _txtReward, textContent;
};

}  // namespace Game::Scripts::UI
