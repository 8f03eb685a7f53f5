// The list of the foods that the player holds, counted down as they are laid on the table.
#pragma once

#include "production/view/crafting/item_craft_view.h"

namespace Game::Scripts::VodeDiningTable {

struct DiningFoodViewData : Craft::ItemCraftViewData {
  DiningFoodViewData(int itemType, int64_t held) : ItemCraftViewData({.itemType = itemType}), quantity(held) {}

  bool IsEnoughLevel() const override { return true; }

  // The units that are not on the table.
  int64_t quantity;
};

class DiningFoodView : public Craft::ItemCraftView {
 private:
  DiningFoodViewData& Food() const { return static_cast<DiningFoodViewData&>(*data); }
  bool HasContent() const override { return Food().quantity > 0; }
  void ShowQuantity() override;
  void OnItemStartCraft() override;
};

// It keeps the counts, so that a dish which is taken back returns also to a cell that is out of view.
class ItemDiningTableTab : public Craft::ItemCraftTab {
 public:
  ItemDiningTableTab(IScrollController& controller, int buildingId);

  int FoodCount() const { return static_cast<int>(_tempFoods.size()); }
  // The units that are not on the table.
  int64_t FoodLeft() const;

 private:
  void ReloadData() override;

  // As held when the modal opened.
  OrderedMap<int, Shared<DiningFoodViewData>> _tempFoods;
};

}  // namespace Game::Scripts::VodeDiningTable
