// Dynamite that lies on the island and is paid for on the spot.
#pragma once

#include "obstacles/view/dynamite_countdown.h"

namespace Game::Scripts::Obstacles {

class DynamiteOnMap : public Obstacle {
 public:
  void OnSelected(bool canReach, const Ref<Character::Character>& character) override;
  // Valid only after InitData, which sets the pointer or throws.
  const Csv::IGetObstaclePrice& ObstaclePriceData() const override { return *_dynamite; }

 private:
  void Bind(Binder& bind) override;
  void InitData() override;
  SpendSource CostSource() const override { return SpendSource::DynamiteBuyInMap; }
  bool TriggerPacks(const Resource& cost) override;
  int GetTabShopToRecommend() const override;
  void Exploit() override;
  void CallLogicExploit() override;

  Task<> OnDynamiteMapBuyOutbound(Item::DynamiteMapBuyOutbound result);

  Ref<DynamiteCountdown> _countdown;
  // Points into the loaded DynamiteData table, which owns the row; null until InitData has run.
  const Csv::DynamiteData::Entry* _dynamite = nullptr;
  // True from a successful purchase until the dynamite leaves the map; OnSelected does nothing
  // meanwhile. InitData resets it.
  bool _isExploding = false;
};

}  // namespace Game::Scripts::Obstacles
