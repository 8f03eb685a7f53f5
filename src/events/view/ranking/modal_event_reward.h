// Announces the player's final place in a season, and the rewards that it has already paid, which fly to their
// counters as it closes.
#pragma once

#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

class ModalEventReward : public GameModal {
 public:
  void Initialize(const Arguments& args) override;
  void DidPushEnter() override;
  void WillPopExit(const Arguments& popArgs) override;

 private:
  void Bind(Binder& bind) override;
  void OnClickGet();

  Ref<Button> _buttonGet;
  Ref<Image> _imgCup;
  Ref<Label> _textPosition;
  Ref<Node> _rewardContent;
  std::vector<Resource> _rewards;
};

}  // namespace Game::Scripts::UI
