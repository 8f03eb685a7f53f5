// The sub-steps that buy, place, select and upgrade a building. They compare kinds of building, never levels.
#pragma once

#include "quests/view/tutorial/obstacle_sub_steps.h"
#include "quests/view/tutorial/tutorial_buildings.h"

namespace Game::Scripts::Tutorial {

bool OwnsBuilding(int buildingId);

class BuildingSubStep : public TutorialSubStepController {
 public:
  explicit BuildingSubStep(int buildingId) : _buildingId(buildingId) {}

 protected:
  using Part = TutorialBuildings::Part;

  // Brings the building into view, in `seconds` or in its own time, and points at a part of it. Moves on when there is
  // no such building.
  Task<> FocusToBuilding(std::optional<float> seconds, Part part);

  int _buildingId;
};

// Skipped once the building stands.
class ShopSubStep : public BuildingSubStep {
 public:
  using BuildingSubStep::BuildingSubStep;
  bool IsAvailable() const override { return !OwnsBuilding(_buildingId); }
};

class TutorialSubStep_PointToShop final : public ShopSubStep {
 public:
  using ShopSubStep::ShopSubStep;

 private:
  void OnEnter() override;
};

class TutorialSubStep_PointToSelectBuilding final : public ShopSubStep {
 public:
  using ShopSubStep::ShopSubStep;

 private:
  void OnEnter() override;
  void OnExit() override;
  std::string ButtonKey() const;
};

// The confirm button asks for the hand itself.
class TutorialSubStep_ConfirmBuilding final : public ShopSubStep {
 public:
  TutorialSubStep_ConfirmBuilding(int buildingId, bool isLast) : ShopSubStep(buildingId), _isLast(isLast) {}

 private:
  void OnEnter() override;

  bool _isLast;
};

// Until the building's modal has opened.
class TutorialSubStep_SelectBuildingOnMap final : public BuildingSubStep {
 public:
  explicit TutorialSubStep_SelectBuildingOnMap(int buildingId, bool isCanSkip = false)
      : BuildingSubStep(buildingId), _isCanSkip(isCanSkip) {}
  bool IsAvailable() const override { return OwnsBuilding(_buildingId) && !_isCanSkip; }

 private:
  void OnEnter() override;

  bool _isCanSkip;
};

class TutorialSubStep_FindUpgradeResource final : public FindResourceSubStep {
 public:
  using FindResourceSubStep::FindResourceSubStep;

 private:
  void OnEnter() override;
};

class TutorialSubStep_SelectUpgradeBuilding final : public BuildingSubStep {
 public:
  TutorialSubStep_SelectUpgradeBuilding(int buildingId, bool isCanSpeedUp)
      : BuildingSubStep(buildingId), _isCanSpeedUp(isCanSpeedUp) {}
  bool IsAvailable() const override { return OwnsBuilding(_buildingId); }

 private:
  void OnEnter() override;

  bool _isCanSpeedUp;
};

class TutorialSubStep_SpeedUpUpgradeBuilding final : public BuildingSubStep {
 public:
  TutorialSubStep_SpeedUpUpgradeBuilding(int buildingId, bool isCanSpeedUp)
      : BuildingSubStep(buildingId), _isCanSpeedUp(isCanSpeedUp) {}
  bool IsAvailable() const override { return _isCanSpeedUp; }

 private:
  void OnEnter() override;

  bool _isCanSpeedUp;
};

}  // namespace Game::Scripts::Tutorial
