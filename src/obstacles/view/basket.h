// A basket of rewards that lies on the island. It opens for nothing and at once, when the storage has room.
#pragma once

#include "obstacles/view/obstacle.h"

namespace Game::Scripts::Obstacles {

// All types of basket share one template, whose picture Initialize sets.
class Basket : public Obstacle {
 public:
  void Initialize(int id, Cell cell, Vec2 worldPosition) override;
  const Csv::IGetObstaclePrice& ObstaclePriceData() const override { return _free; }
  bool IsEnoughCost() const override { return true; }

 private:
  void InitData() override {}
  void Exploit() override;
  void CallLogicExploit() override;

  // A LogicCode.
  int IsValidExploitBasket() const;
  void OnFinishExploit(const Map::BasketExploitOutbound& result);

  Csv::ObstacleMaterialData::Entry _free;
};

}  // namespace Game::Scripts::Obstacles
