// Dynamite bought in the shop while it is being placed: it blows up where the player lets it go.
#pragma once

#include "obstacles/view/dynamite_countdown.h"

namespace Game::Scripts::Obstacles {

class DynamiteInShop : public PlacedGoods {
 public:
  void StopDragging() override;
  void UpdateDragPosition(Cell dragCell) override;
  void OnConfirmBuilding() override;

 private:
  void Bind(Binder& bind) override;
  void InitSubscriber() override;

  Task<> OnDynamiteBuyOutbound(Shared<Item::DynamiteExplodeResult> blast, bool isBuy);

  Ref<DynamiteCountdown> _countdown;
};

}  // namespace Game::Scripts::Obstacles
