// A building on the island: one that the player owns, or the preview of one that is being placed. Its code is split by
// topic into building.cpp, building_selection.cpp, building_placement.cpp and building_quests.cpp.
#pragma once

#include <optional>

#include "buildings/domain/messages.h"
#include "buildings/view/base_building.h"
#include "world/domain/placement_finders.h"
#include "world/view/map_building.h"

namespace Game::Scripts::Buildings {

class CraftingIcons;
class WorldUpgradeIcon;

// Every building hears every result, so each handler first tests the code and the cell.
class Building : public BaseBuilding, public IMapBuilding {
 public:
  using Source = Vode::Building::ConstructionSource;

  // The record that the rules change; empty for a preview.
  Shared<Vode::Building::PlayerBuildingInMap> PlayerBuildingInMap;
  Source ConstructionSource{};
  bool IsOwned = false;

  virtual void Initialize(int id, Cell cell, bool isOwned, Source constructionSource);
  void SetFreeState() override;

  // What the island's touch asks of it.
  std::shared_ptr<const Life> GetLife() const override { return Component::GetLife(); }
  float MapDepth() const override { return BaseBuilding::MapDepth(); }
  int BuildingId() const override { return Id; }
  Cell BuildingCell() const override { return TileMapPos; }
  void ShowCantReach(const Ref<Character::Character>& character) override;
  bool IsDragging() const override { return State == BuildingState::DRAGGING; }
  Pickable* DragPickable() const override { return pickable.Get(); }
  void MoveDragTo(Vec2 worldPoint) override;
  void DropDrag() override;
  void CancelDrag() override;
  // Follows the record. A change of type replaces this object by a new one.
  void UpdateBuilding();
  // Does nothing while the island is being torn down.
  void RemoveInMap();
  void SelfDestroy() { GetNode().Destroy(); }

  // What the tutorial's hand points at.
  Node& GetTransformWorldCraftTutorial() const;
  Node& GetTransformSpeedUpButton() const;

  // Taps.
  Task<> Select() override;
  Task<> SelectWithTargetItem(int itemId) override;
  virtual Task<> OpenDefaultModal();
  void OpenUpgradingModal() override;
  Task<> OpenCraftingModal(int itemId);
  // False for a building that does not craft.
  Task<bool> SelectCraftingRecommend(int craftingId) override;
  virtual void ShowMaxLevelNotification();

  // The long tap. Its progress rises to 1, and a negative one calls it off.
  virtual bool IsCanLongTap() const;
  void OnLongTap(float progress) override;
  void OnFingerUp() override;

  // Placing and moving.
  virtual void StartDragOwnBuilding();
  // After the finger has moved it.
  void UpdateDragPosition(bool checkValidity) override;
  // Kept within the camera's boundary.
  void SetWorldPosition(Vec2 position);
  // Gives a preview up.
  virtual void StopDragging();
  // Gives the main screen back after a drag.
  virtual void ReleaseUISystem();
  // A purchase that was confirmed here has been paid.
  virtual void OnConfirmBuilding() {}
  // A new drag cell is about to be checked.
  virtual void UpdateDragPosition(Cell /*dragCell*/) {}

 protected:
  void Bind(Binder& bind) override;
  void InitSubscriber() override;
  // The part of InitSubscriber through which upgrades and the story change a building.
  void SubscribeStory();
  // The countdown and the crafting icons of an owned building.
  void SetUpIcons();
  // Whether a result for that cell is about this building. A preview may hover over another one's cell.
  bool StandsOn(Cell cell) const { return PlayerBuildingInMap && TileMapPos == cell; }
  // Under its cell, in the island's registry. Only the one that is registered there can leave it.
  void Register();
  void Unregister();

  // Starts the placement of a preview, whose drag and button controllers must have been initialized.
  void InitializeDragging();
  void InitializeControllers();
  void StartDragging();
  // Whether that is the accepted construction of this preview.
  bool IsOwnConstruction(const Vode::Building::BuildingConstructOutbound& result) const;
  virtual void OnConstructBuilding(const Vode::Building::BuildingConstructOutbound& result);
  virtual void ConstructBuildingSuccess();

 private:
  void SetUpUpgradeIcon();
  void OnUpgradeBuilding(const Vode::Building::BuildingUpgradeOutbound& result);
  void OnSpeedUpBuilding(const Vode::Building::BuildingSpeedUpOutbound& result);
  void OnMoveBuildingToStorage(const Vode::Building::BuildingMoveToStorageOutbound& result);

  void OnStartMoveBuilding(const Vode::Building::BuildingStartMoveOutbound& result);
  void OnCompleteMoveBuilding(const Vode::Building::BuildingCompleteMoveOutbound& result);
  void OnCancelMoveBuilding(const Vode::Building::BuildingCancelMoveOutbound& result);
  void FinishMove();

  Task<> OnQuestComplete(int questId);
  void ResumeQuestActions();
  void CarryOutQuestAction(int questId);
  void AutoUpgrade(int questId);
  Task<> OnAutoMoveBuilding(Vode::Building::BuildingMoveOnQuestOutbound result);
  void OnAutoDestroyBuilding(const Vode::Building::BuildingDestroyOnQuestOutbound& result);

  Ref<CraftingIcons> _worldCraftingIconSpawner;
  Ref<WorldUpgradeIcon> _worldUpgradeIcon;
  // Where the family is sent once the upgrade that a quest granted has been accepted.
  std::optional<Cell> _positionTelepointPlayer;
};

}  // namespace Game::Scripts::Buildings
