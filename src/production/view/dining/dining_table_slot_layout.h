// The places on the dining table, and the buttons that eat what has been laid.
#pragma once

#include "production/view/dining/dining_table_slot.h"

namespace Game::Scripts::VodeDiningTable {

class DiningTableSlotLayout : public Widget {
 public:
  void SetData(int numberSlot);
  // Stops following results and choices.
  void Dispose() { _subscriptions.Clear(); }
  void ShowAvailableSlot();

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Dispose(); }

  // Null when the table is full.
  DiningTableSlot* CalculateAvailableSlot() const;
  // One entry for each unit, in the order of the slots.
  std::vector<int> LaidFood() const;
  void CheckForStartCrafting();
  void SetDataCurrentSlot(int itemType);
  void RefreshSlots();
  void OnClickEat();
  void OnClickViewAds();
  void Eat(bool isViewAds);
  void EatOutboundCallback(const Item::FoodEatOutbound& result);

  Ref<Node> _slotHolder;
  Ref<Button> _buttonEating, _buttonAds;
  Ref<Label> _totalEnergyText, _bonusEnergyText;
  PooledViews<DiningTableSlot> _diningTableSlots{DiningTableSlot::Address};
  int64_t _totalEnergy = 0;
  int64_t _bonusEnergy = 0;
  bool _isCanWatchAds = false;
  bool _isAwaitingAdvert = false;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::VodeDiningTable
