// The row of a workshop's slots. It starts the recipes that the list chooses, and follows every crafting result.
#pragma once

#include "production/view/crafting/crafting_slot.h"
#include "production/view/crafting/crafting_slot_buying.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::Craft {

// The slots become its node's children.
class CraftingSlotLayout : public Widget {
 public:
  // `onTutorialBeginner` runs after each refill.
  void SetData(Shared<PlayerBuildingInMap> building, Callback onTutorialBeginner);
  // Stops following results and choices.
  void Dispose() { _subscriptions.Clear(); }

  void ShowAvailableSlot();
  bool IsHasCrafting() const { return FindSlot(&CraftingSlot::IsCrafting); }
  bool IsHasCompleteCrafting() const { return FindSlot(&CraftingSlot::IsCompleted); }
  // False when no job has finished.
  bool TryClaimFirstSlot();
  void ShowTutorialClaimCrafting() const;
  void ShowTutorialSpeedUpCrafting() const;

 private:
  void OnEnable() override;
  void OnDisable() override { Dispose(); }

  CraftingSlot* FindSlot(bool (CraftingSlot::*test)() const) const;
  void InitSlot();
  void InitSlotBuying();
  std::vector<CraftingSlot::CraftData> InitCraftingData() const;
  void RefillSlot();
  void CheckAvailableSlot();
  void SpeedUpFirstSlot();
  void OnResult(const IVodeOutbound& result);

  PooledViews<CraftingSlot> _craftingSlots{CraftingSlot::Address};
  // One, or none once every slot is bought.
  PooledViews<CraftingSlotBuying> _craftingSlotBuying{CraftingSlotBuying::Address};
  Shared<PlayerBuildingInMap> _building;
  Callback _onTutorialBeginner;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::Craft
