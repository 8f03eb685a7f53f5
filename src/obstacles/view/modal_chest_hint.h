// Shown for a chest whose keys the player lacks: they can be bought for gems, which opens it, or looked for in a pack.
#pragma once

#include "ui/modals/game_modal.h"

namespace Game::Scripts::Obstacles {

class ModalChestHint : public GameModal {
 public:
  void Initialize(const Arguments& args) override;

 private:
  void Bind(Binder& bind) override;
  void OnBuy();
  void OnKeysBought();
  Task<> OnView();

  Ref<Button> _buttonBuy, _buttonView;
  Ref<ResourceView> _price, _keys;
  Resource _resource, _lackResource;
  Cell _tileMapPos;
  // Gems.
  int64_t _cost = 0;
};

}  // namespace Game::Scripts::Obstacles
