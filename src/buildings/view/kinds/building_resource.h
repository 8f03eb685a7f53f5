// A building that makes stacks of a reward by itself. A tap claims them, or else shows the time until the next one.
#pragma once

#include "buildings/view/building.h"

namespace Game::Scripts::Buildings {

class WorldBuildingResourceIcon;
class WorldBuildingResourceRegenTimeIcon;

class BuildingResource : public Building {
 public:
  void Initialize(int id, Cell cell, bool isOwned, Source constructionSource) override;
  Task<> SelectWithTargetItem(int itemId) override;

  Vode::Building::PlayerBuildingResource& Stacks() const { return PlayerBuildingInMap->BuildingResource; }
  void ClaimReward();
  void UpdateUI();
  // The time bubble hides itself after a while.
  void ShowTime();
  void HideTime();

 private:
  void Bind(Binder& bind) override;
  void InitSubscriber() override;
  void ConstructBuildingSuccess() override;

  // Neither a foundation nor broken.
  bool IsProducing() const;
  void SetupData();
  bool ValidateRewards() const;
  void OnClaimOutbound(const Vode::Building::BuildingResourceClaimOutbound& result);

  Ref<WorldBuildingResourceIcon> _worldResourceIcon;
  Ref<WorldBuildingResourceRegenTimeIcon> worldRegenTimeIcon;
  bool _isShowingTime = false;
};

}  // namespace Game::Scripts::Buildings
