// The game house's modal: the tickets, an advert for more, and the games to choose from.
#pragma once

#include "kernel/base/time/time_update_service.h"
#include "minigames/view/games/mini_game_item_view.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

class ModalSelectGame : public GameModal, public IUpdateTime {
 public:
  void Initialize(const Arguments& args) override;
  Task<> UpdateAtFixedInterval() override;

 private:
  static constexpr int NoGame = -1;

  void Bind(Binder& bind) override;
  void OnDisable() override { TimeUpdateService::Unregister(*this); }

  void ReloadScroll();
  void OnSelect(int gameType);
  void ShowTicket();
  void ShowNextFree();
  void OnClickPlay(int gameType);
  void OpenGame(int gameType);

  // By game type.
  OrderedMap<int, Ref<MiniGameItemView>> _itemViews;
  int _selectingGameType = NoGame;
  // The midnight before the tickets were last shown. The first tick of a later day shows the new day's.
  DateTime _ticketsDay;
  Ref<Node> _parentRect;
  Ref<Button> _buttonWatchAds;
  Ref<Label> title, textGameTicket, _textTicketNumber, _textNextFree, _textAdsTicketReward;
};

}  // namespace Game::Scripts::UI
