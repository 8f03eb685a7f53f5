// The game house's modal: the tickets, an advert for more, and the games to choose from.
#pragma once

#include "player/domain/time/time_update_service.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

// A selected cell rises and shows its play button.
class MiniGameItemView : public Widget {
 public:
  void SetData(int gameType, const Resource& cost, Callback onSelect, Callback onClickPlay);
  void ShowSelected(bool isSelected);

 private:
  void Bind(Binder& bind) override;

  Ref<Rect> _item;
  Ref<Button> _buttonSelect, _buttonPlay;
  Ref<ResourceView> _cost;
  Ref<Label> _name;
  Ref<Image> _icon;
  Tween _motion;
};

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
  Ref<Node> _parentRect;
  Ref<Button> _buttonWatchAds;
  Ref<Label> title, textGameTicket, _textTicketNumber, _textNextFree, _textAdsTicketReward;
};

}  // namespace Game::Scripts::UI
