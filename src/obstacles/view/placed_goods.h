// Goods from the shop that are dragged into place like a building, and are gone soon after they have been paid for.
#pragma once

#include "buildings/view/building.h"
#include "kernel/domain/messages.h"

namespace Game::Scripts::Obstacles {

// They may lie wherever a character can walk.
class PlacedGoods : public Buildings::Building {
 public:
  void Initialize(int id, Cell cell, bool isOwned, Source constructionSource) override;
  bool IsBuildable(Cell cell) const override;
  void SetFreeState() override;

  Task<> Select() override;
  bool IsCanLongTap() const override { return false; }
  void OnLongTap(float) override {}

 protected:
  // Ends the drag once they are paid for. The results of later purchases are no longer heard.
  void SetDown();
};

}  // namespace Game::Scripts::Obstacles
