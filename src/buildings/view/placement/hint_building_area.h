// The tiles under a dragged building, which show for each cell whether it may stand there.
#pragma once

#include <functional>
#include <vector>

#include "buildings/view/placement/base_building_area.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/prelude.h"

namespace Game::Scripts::Buildings {

class BaseBuilding;

class HintBaseBuildingArea : public Component {
 public:
  static constexpr char BUILDING_AREA[] = "building_area";
  using Verdict = std::function<void(bool isValid)>;

  // True while a check is under way.
  bool IsAllAreasValid = false;

  void Initialize(BaseBuilding& building);

  virtual void SetHintArea() = 0;
  virtual void UpdateAreasPosition(Cell dragCell) = 0;
  // The verdict may come on a later frame.
  virtual void UpdateAreasState(Cell dragCell, Verdict onResult) = 0;
  virtual void ReleaseBuildingAreas() = 0;
  virtual bool IsStartPosition(Cell cell) const = 0;

 protected:
  void OnDestroy() override { ReleaseBuildingAreas(); }
  // Tiles come from the island's pool, and stay under it so that they do not move with the building.
  BaseBuildingArea& CreateArea(Cell offset);
  // Also empties the list.
  static void ReturnAreas(std::vector<Ref<BaseBuildingArea>>& areas);

  Ref<BaseBuilding> _building;
  // The type whose footprint is tested; all baskets of the shop share one.
  int buildingId = 0;
};

class HintBuildingArea : public HintBaseBuildingArea {
 public:
  void SetHintArea() override;
  void UpdateAreasPosition(Cell dragCell) override;
  void UpdateAreasState(Cell dragCell, Verdict onResult) override { Check(dragCell, std::move(onResult)).Forget(); }
  void ReleaseBuildingAreas() override { ReturnAreas(_listBuildingArea); }
  bool IsStartPosition(Cell cell) const override;

 private:
  Task<> Check(Cell dragCell, Verdict onResult);

  std::vector<Ref<BaseBuildingArea>> _listBuildingArea;
  std::vector<Cell> _listStartPosition;
};

}  // namespace Game::Scripts::Buildings
