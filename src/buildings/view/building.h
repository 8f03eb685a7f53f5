// A building on the island: one that the player owns, or the preview of one that is being placed.
#pragma once

#include "buildings/view/base_building.h"
#include "world/domain/placement_finders.h"

namespace Game::Scripts::Buildings {

class Building : public BaseBuilding {
 public:
  using Source = Vode::Building::ConstructionSource;

  // The record that the rules change; empty for a preview.
  Shared<Vode::Building::PlayerBuildingInMap> PlayerBuildingInMap;
  Source ConstructionSource{};
  bool IsOwned = false;

  virtual void Initialize(int id, Cell cell, bool isOwned, Source constructionSource);
  Task<> Select() override;
  void SetFreeState() override;

  // Does nothing while the island is being torn down.
  void RemoveInMap();
  void SelfDestroy() { GetNode().Destroy(); }
};

}  // namespace Game::Scripts::Buildings
