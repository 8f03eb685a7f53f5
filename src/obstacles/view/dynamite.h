// Dynamite on the island: one that lies there and is paid for on the spot, and one from the shop that is being placed.
#pragma once

#include "buildings/view/placement/hint_building_area.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/placed_goods.h"

namespace Hearth::Engine {
class TextRenderer;
}

namespace Game::Scripts::Obstacles {

// The number over a lit dynamite, on a TextRenderer's node.
class DynamiteCountdown : public Component {
 public:
  static constexpr int COUNT_DOWN = 3;

  // Cancelled when the island is left; the saved state holds the blast already.
  Task<> Run();

 private:
  void Bind(Binder& bind) override;

  Ref<TextRenderer> _textCountDown;
};

class DynamiteOnMap : public Obstacle {
 public:
  void OnSelected(bool canReach, const Ref<Character::Character>& character) override;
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
  const Csv::DynamiteData::Entry* _dynamite = nullptr;
  bool _isExploding = false;
};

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

// The one-cell footprint of a dynamite from the shop.
class HintBombArea : public Buildings::HintBaseBuildingArea {
 public:
  void SetHintArea() override;
  void UpdateAreasPosition(Cell dragCell) override;
  void UpdateAreasState(Cell dragCell, Verdict onResult) override;
  void ReleaseBuildingAreas() override;
  bool IsStartPosition(Cell cell) const override { return _buildingArea && _buildingArea->StartPosition == cell; }

 private:
  Ref<Buildings::BaseBuildingArea> _buildingArea;
};

}  // namespace Game::Scripts::Obstacles
