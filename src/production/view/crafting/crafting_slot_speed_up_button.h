// Finishes a running job for gems, or shortens it by an advert.
#pragma once

#include "production/domain/ads_speed_up_config.h"
#include "production/view/crafting/crafting_slot.h"

namespace Game::Scripts::Craft {

class CraftingSlotSpeedUpButton;

class CraftingSlotSpeedUpButton : public Widget {
 public:
  // Must precede UpdateUI and OnClick, which dereference the job and its building, both null by
  // default.
  void Initialize(CraftingSlot::CraftData craftData) { _craftData = std::move(craftData); }
  void UpdateUI() { _priceTag->Show(_craftData.GetSpeedUpCost(), IsCanWatchAds()); }
  void OnClick();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  bool IsCanWatchAds() const { return Vode::Building::AdsSpeedUpConfig::IsCanShowCraftingAds(*_craftData.building); }

  Ref<Button> _btnSpeedUp;
  Ref<SpeedUpPriceTag> _priceTag;
  // Separate from the slot's own job: clearing the slot leaves this copy as it was, and each new
  // job has to be handed over again.
  CraftingSlot::CraftData _craftData;
};

}  // namespace Game::Scripts::Craft
