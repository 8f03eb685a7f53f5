// A field on the island: a building that is sown when empty, hurried while it grows and harvested when ripe.
#pragma once

#include "buildings/view/building.h"

namespace Hearth::Engine {
class Drawable;
}

namespace Game::Scripts::VodeField {

class WorldPlantInfo;

enum class PlantModalEvent { OnManualClose = 0 };

namespace PlantSignals {
// The plant modal was closed by its button.
inline constexpr Channel<bool> OnManualClose{PlantModalEvent::OnManualClose};
}  // namespace PlantSignals

class Field : public Buildings::Building {
 public:
  void Initialize(int id, Cell cell, bool isOwned, Source constructionSource) override;
  void SetFreeState() override;
  bool IsBuildable(Cell cell) const override;
  Task<> Select() override;
  Task<> SelectWithTargetItem(int itemId) override;
  // A field with a crop cannot be moved.
  bool IsCanLongTap() const override { return !HavePlant() && Building::IsCanLongTap(); }
  void OnLongTap(float progress) override;

  // Growing or ripe.
  bool HavePlant() const { return PlayerBuildingInMap && !PlayerBuildingInMap->Crafts.empty(); }
  // The crop as it is now; empty without one.
  Shared<Vode::Craft::PlayerBuildingCraft> RefreshCrop() const;
  void OnPlanting(int plantId) const;
  // Harvests the crop if it is ripe.
  void TryClaim() const;

 private:
  void Bind(Binder& bind) override;
  void OnConstructBuilding(const Vode::Building::BuildingConstructOutbound& result) override;
  bool IsRipe() const;
  Task<> OnFieldSelect(int itemId);

  Ref<Drawable> _plantImage;
  Ref<WorldPlantInfo> _worldPlantInfo;
  SubscriptionBag _onPointerUp;
};

}  // namespace Game::Scripts::VodeField
