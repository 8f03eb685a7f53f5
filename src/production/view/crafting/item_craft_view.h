// The recipe list of a workshop. A first tap selects a recipe; a second, or dropping it on the slots, starts it.
#pragma once

#include "gamedata/tables/item_tables.h"
#include "production/view/lists/product_list.h"

namespace Game::Scripts::Craft {

struct ItemCraftViewData : ProductViewData {
  explicit ItemCraftViewData(const Csv::CraftingItemData::Entry& recipe);

  Csv::CraftingItemData::Entry Data;
  // Runs when the offer of the missing ingredients is refused.
  Callback OnTutorialBeginner;
};

class ItemCraftView : public ProductCell<ItemCraftViewData> {
 public:
  void SetupUI() override;
  void OnSelect() override;
  // Asks the slots for room, and with it goes on to OnItemStartCraft.
  void OnChoseClick();
  // False for a cell that shows nothing, and so gives nothing.
  virtual bool HasContent() const { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override { _onItemDataUpdate.Clear(); }
  void ShowQuantity() override;
  virtual void OnItemStartCraft();

 private:
  void SetupButtonTutorial();
  void AskUseGem();

  SubscriptionBag _onItemDataUpdate;
};

class ItemCraftTab : public ProductTab<ItemCraftView> {
 public:
  ItemCraftTab(IScrollController& controller, int buildingId, Callback onTutorialBeginner,
               std::string cellTemplate = "craft_item");

  // Shows from the next reload.
  void SetBuilding(int buildingId) { _buildingId = buildingId; }
  // -1 when no listed recipe makes it.
  int FindCraftingIdByItem(const Resource& resource) const;

 protected:
  void ReloadData() override;

 private:
  int _buildingId;
  Callback _onTutorialBeginner;
};

}  // namespace Game::Scripts::Craft
