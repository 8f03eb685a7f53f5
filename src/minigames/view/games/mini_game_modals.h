// What the modals in which one paid play runs share. Whichever way the player leaves, the board is handed in first.
#pragma once

#include "ui/modals/back_key_handler.h"
#include "ui/modals/game_modal.h"

namespace Com::Orvan::Vode::MiniGame {
struct MiniGameAdsBonusOutbound;
struct MiniGameCompleteOutbound;
}  // namespace Com::Orvan::Vode::MiniGame

namespace Game::Scripts::UI {

class MiniGameController;

class MiniGamePlayModal : public GameModal, public BackKeyHandler {
 public:
  void Initialize(const Arguments& args) override;
  void OnClickClose() override { AskToQuit().Forget(); }
  void OnBackKey() override { OnClickClose(); }

 protected:
  void Bind(Binder& bind) override;
  // Adds a row to the table of prizes, and returns it.
  Node& AddPrize(const char* address, const Resource& reward);

  Ref<MiniGameController> _controller;
  bool _showsEmptyReward = false;

 private:
  Task<> AskToQuit();
  void OnWatchAdsBonus(const MiniGame::MiniGameAdsBonusOutbound& result);
  Task<> EndGame(std::vector<Resource> rewards);

  Ref<Node> _buttonClose, _rectRewards;
  Ref<Label> _remainMove;
  bool _isAboutToAsk = false;
  bool _isCompleted = false;
};

}  // namespace Game::Scripts::UI
