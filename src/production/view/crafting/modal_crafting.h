// A workshop's modal. It joins the recipe list, the recipe's panel and the slots, and steps through the island's
// workshops; it starts nothing and pays nothing itself.
#pragma once

#include "production/view/crafting/building_list_modal.h"

namespace Game::Scripts::Craft {

class CraftingSlotLayout;
class RequirementLayout;

class ModalCrafting : public BuildingListModal {
 public:
  void Initialize(const Arguments& args) override;
  void WillPopExit(const Arguments& popArgs) override;

  void ReloadScroll(float scrollPos) override;
  void OnSelect(int index, ListCell* cellView) override;
  // Selects the recipe that makes the ingredient here, or else leaves to look for it on the island.
  Task<> OnClickFind(Resource resource) override;

 private:
  void Bind(Binder& bind) override;
  void InitListeners();
  void SetupUI(Ref<Buildings::Building> building);
  void ShowQueueAndRecipes();
  // `step` is 1 for the next workshop and -1 for the previous one.
  Task<> ChangeBuilding(int step);
  void TryClaimCompletedItem();
  Callback BeginnerTutorial();
  void ShowBeginnerTutorial();

  Ref<RequirementLayout> _requirementLayout;
  Ref<CraftingSlotLayout> _craftingSlotLayout;
  Ref<PageDotView> _pageDotView;
  Ref<Button> _buttonNext, _buttonPrevious, buttonTryClaimItem;
  Ref<ItemCraftTab> _itemCraftTab;
  // The hand has pointed at this building's queue, and so leaves its ingredients alone.
  bool _isSoftTutorialClaim = false;
};

}  // namespace Game::Scripts::Craft
