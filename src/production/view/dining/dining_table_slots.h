// The places on the dining table, each for one unit of food, and the buttons that eat what has been laid.
#pragma once

#include "production/domain/food/messages.h"
#include "ui/view_fwd.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::VodeDiningTable {

enum class DiningTableEvent { OnCancel = 0, ReloadScroll = 1 };

namespace DiningSignals {

// The food that a slot has given back.
inline constexpr Channel<int> OnCancel{DiningTableEvent::OnCancel};
// The list's position.
inline constexpr Channel<float> ReloadScroll{DiningTableEvent::ReloadScroll};

}  // namespace DiningSignals

class DiningTableSlot : public Widget {
 public:
  static constexpr char Address[] = "dining_slot";

  void SetData(std::optional<int> food);
  void ClearData() { SetData(std::nullopt); }
  void Highlight(bool show) { _highlight->SetActive(show); }
  std::optional<int> Food() const { return _food; }
  bool IsEmpty() const { return !_food; }

 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void Cancel();

  Ref<Image> _itemIcon;
  Ref<Button> _buttonCancel;
  Ref<Node> _highlight;
  std::optional<int> _food;
};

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
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::VodeDiningTable
