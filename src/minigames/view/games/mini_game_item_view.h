// A selected cell rises and shows its play button.
#pragma once

#include "kernel/base/time/time_update_service.h"
#include "ui/modals/game_modal.h"

namespace Game::Scripts::UI {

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

}  // namespace Game::Scripts::UI
