// Turns into a basket. Its id is that of the item in it.
#pragma once

#include "obstacles/view/placed_goods.h"

namespace Game::Scripts::Obstacles {

class ItemPack : public PlacedGoods {
 public:
  void Initialize(int id, Cell cell, bool isOwned, Source constructionSource) override;
  bool IsBuildable(Cell cell) const override;
  void OnConfirmBuilding() override;

 private:
  void InitSubscriber() override;
  void OnItemPackBuyOutbound(const Item::ItemPackBuyOutbound& result);
  // Gone from sight at once, and from the island's buildings a moment later.
  Task<> Leave();

  static constexpr double LeaveSeconds = 0.5;
};

}  // namespace Game::Scripts::Obstacles
