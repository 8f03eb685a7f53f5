/*
 * Runs the crafting modal for one building at a time, with its queue, its recipe list and the
 * ingredients of the selected recipe. Opening and changing building both go through SetupUI and
 * then ShowQueueAndRecipes, so these parts move to the new building together. Selecting a recipe
 * highlights an empty slot and shows what the recipe needs; a click on an ingredient goes to its
 * recipe in this list or starts a search outside it. The slot row and the list share a callback
 * that places the tutorial hand.
 */
#include "production/view/crafting/modal_crafting.h"

#include "buildings/view/building.h"
#include "buildings/view/buildings_in_map.h"
#include "production/view/beginner_hand.h"
#include "production/view/crafting/crafting_slot_layout.h"
#include "production/view/crafting/requirement_layout.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "ui/lists/page_dot_view.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/domain/island_buildings.h"
#include "world/view/finders/find_utils.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Craft {
namespace {

struct Workshops {
  std::vector<Shared<PlayerBuildingInMap>> Records;
  int Current = 0;

  int Count() const { return static_cast<int>(Records.size()); }
};

Workshops ListWorkshops(Cell current) {
  Workshops list{Vode::Building::PlayerBuildingGetExtension::GetCraftingBuilding(Map::CurrentIsland::Id())};
  for (int index = 0; index < list.Count(); ++index) {
    // Workshops are told apart by position. If none matches, Current stays 0.
    if (list.Records[index]->GetPosition() == current) list.Current = index;
  }
  return list;
}

}  // namespace

void ModalCrafting::Bind(Binder& bind) {
  BuildingListModal::Bind(bind);
  bind(_requirementLayout, "requirement");
  bind(_craftingSlotLayout, "slots");
  bind(_pageDotView, "page_dots");
  bind(_buttonNext, "button_next");
  bind(_buttonPrevious, "button_previous");
  bind(buttonTryClaimItem, "button_outside");
}

void ModalCrafting::Initialize(const Arguments& args) {
  InitListeners();
  const auto building = args.Get<Ref<Buildings::Building>>(0);
  _targetItemId = args.Get(1, NoItem);
  // Created first, because SetupUI and ShowQueueAndRecipes both use the tab.
  _itemCraftTab = AddTab<ItemCraftTab>(this, 0, building->Id, BeginnerTutorial());
  SetupUI(building);
  ShowQueueAndRecipes();

  const Workshops workshops = ListWorkshops(building->TileMapPos);
  _pageDotView->SetupData(workshops.Count(), workshops.Current);
  _pageDotView->SetActive(workshops.Count() > 1);
  _buttonNext->SetActive(workshops.Count() > 1);
  _buttonPrevious->SetActive(workshops.Count() > 1);
}

void ModalCrafting::InitListeners() {
  AddListener(_buttonNext, this, [this] { ChangeBuilding(1).Forget(); });
  AddListener(_buttonPrevious, this, [this] { ChangeBuilding(-1).Forget(); });
  AddListener(buttonTryClaimItem, this, &ModalCrafting::TryClaimCompletedItem);
  _subscriptions.On(TutorialEvent::CloseModal, [this](bool unFocus) { OnClickClose(unFocus).Forget(); });
}

void ModalCrafting::WillPopExit(const Arguments& popArgs) {
  // The row stops listening before the hand is hidden, so a late result cannot refill the slots
  // and bring the hand back.
  _craftingSlotLayout->Dispose();
  BeginnerHand::Hide();
  BuildingListModal::WillPopExit(popArgs);
}

void ModalCrafting::SetupUI(Ref<Buildings::Building> building) {
  SetBuilding(building);
  // Lets the hint for lacking ingredients appear again in the building now shown.
  _isSoftTutorialClaim = false;
  _itemCraftTab->SetBuilding(building->Id);
  _requirementLayout->Initialize(building->Id, [this](Resource resource) { OnClickFind(resource).Forget(); });
}

void ModalCrafting::ShowQueueAndRecipes() {
  const auto record = _building->PlayerBuildingInMap;
  // Called before SetData, which reads the record's NumberSlot to build the row.
  record->SetCraftingSlotNumber();
  _craftingSlotLayout->SetData(record, BeginnerTutorial());
  _itemCraftTab->ShowTab(-1);
}

// The slots and the list change with the name, so nothing can be started in a building that is no longer shown.
Task<> ModalCrafting::ChangeBuilding(int step) {
  ResetSelect();
  const Workshops workshops = ListWorkshops(_building->TileMapPos);
  if (workshops.Count() < 2) return {};
  // Adding the count keeps the remainder from going negative. With 3 workshops, a step of -1 from
  // index 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from index 2 gives 6 % 3 = 0.
  const int index = (workshops.Current + step + workshops.Count()) % workshops.Count();
  step > 0 ? _pageDotView->MoveToNextDot(index) : _pageDotView->MoveToPrevDot(index);
  SetupUI(BuildingsInMap::Of(*MapManager::Instance()).GetObject(workshops.Records[index]->GetPosition()));
  ShowQueueAndRecipes();
  return _building->Focus(Buildings::Building::FocusSeconds, false);
}

void ModalCrafting::ReloadScroll(float scrollPos) {
  BuildingListModal::ReloadScroll(scrollPos);
  GlideTo(_itemCraftTab->GetCellsIndex(_targetItemId), _targetItemId != NoItem).Forget();
}

void ModalCrafting::OnSelect(int index, ListCell* cellView) {
  BuildingListModal::OnSelect(index, cellView);
  _craftingSlotLayout->ShowAvailableSlot();
  _requirementLayout->ShowRequireItems(*_itemCraftTab->GetItemDataByIndex(index));
  // Comes last, since the hand may point into the ingredients that were just shown.
  ShowBeginnerTutorial();
}

Task<> ModalCrafting::OnClickFind(Resource resource) {
  // An ingredient that this workshop makes itself is shown by scrolling to its recipe, and the
  // modal stays open.
  if (_itemCraftTab->FindCraftingIdByItem(resource) != -1) {
    _targetItemId = resource.resourceId;
    co_return ReloadScroll(0);
  }
  // Gathered before the await, because the building and the selection it reads may have changed by
  // the time the base call completes.
  const DataFindItems wanted{.purposeFind = PurposeFind::Crafting,
                             .building = _building->PlayerBuildingInMap,
                             .listItem = _itemCraftTab->GetItemDataByIndex(currentSelected)->Data.costs};
  co_await BuildingListModal::OnClickFind(resource);
  VodeMessenger::Publish(Signals::FindItems, wanted);
}

void ModalCrafting::TryClaimCompletedItem() {
  // Each click claims one job. With two finished, two clicks claim them and a third closes the
  // modal, provided each result has refilled the row in between.
  if (!_craftingSlotLayout->TryClaimFirstSlot()) OnClickClose();
}

Callback ModalCrafting::BeginnerTutorial() {
  // The slots and the list's rows keep this callback, so it checks that the modal still exists and
  // is open.
  return [modal = Ref(this)] {
    if (modal && modal->IsOpen()) modal->ShowBeginnerTutorial();
  };
}

// A finished job outranks a running one, and both outrank lacking ingredients. Once either kind of
// job has been seen, the flag keeps the ingredient hint away until SetupUI clears it, even after
// the queue empties.
void ModalCrafting::ShowBeginnerTutorial() {
  if (_craftingSlotLayout->IsHasCompleteCrafting()) {
    _isSoftTutorialClaim = true;
    _craftingSlotLayout->ShowTutorialClaimCrafting();
  } else if (_craftingSlotLayout->IsHasCrafting()) {
    _isSoftTutorialClaim = true;
    _craftingSlotLayout->ShowTutorialSpeedUpCrafting();
  } else if (currentSelected < 0 || _isSoftTutorialClaim) {
    BeginnerHand::Hide();
  } else {
    _requirementLayout->ShowTutorialLackResource();
  }
}

}  // namespace Game::Scripts::Craft
