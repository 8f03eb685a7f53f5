/*
 * Puts the shop together: which tabs exist on this island, which item is selected on opening, and
 * how the tutorial steers it. Initialize adds the tabs, lets the base class open one and then
 * looks up the requested item in it. Selection has two ways in: a tap goes through OnSelect, which
 * toggles, while SelectItem sets the index directly. The tabs receive this modal as their
 * controller and call back into it.
 */
#include "shop/view/modal_shop.h"

#include "engine/ui/ui_components.h"
#include "kernel/domain/cloud/version_service.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "shop/view/building_item_view.h"
#include "shop/view/decoration_building_item_view.h"
#include "shop/view/energy_item_view.h"
#include "shop/view/energy_tab.h"
#include "shop/view/event_tab.h"
#include "shop/view/hint_quest_ui.h"
#include "shop/view/placing_tabs.h"
#include "shop/view/raw_gem_item_view.h"
#include "shop/view/shop_all_iap_item_view.h"
#include "shop/view/shop_card.h"
#include "shop/view/shop_item_pack_view.h"
#include "shop/view/storage_item_view.h"
#include "shop/view/store_tabs.h"
#include "ui/lists/button_tab.h"
#include "ui/view.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"

namespace Game::Scripts::UI {

using namespace ShopTabCategory;

void ModalShop::Bind(Binder& bind) {
  ModalMultiTabs::Bind(bind);
  bind(hintQuestUi, "hint_quest");
}

void ModalShop::Initialize(const Arguments& args) {
  // The tabs are added before the base class initializes, so that they exist when the current one
  // is chosen.
  InitializeTabs(Map::MapUtils::IsHomeMap(Map::CurrentIsland::Id()));
  ModalMultiTabs::Initialize(args);
  // The item to select is the second argument and may be left out. SelectItem calls through
  // CurrentTab, so it must not be null.
  if (!CurrentTab() || args.Size() < 2) return;
  const ListCell* cell = SelectItem(args.Get<int>(1));
  // The hint needs a drawn card to sit on, and it stays away while the tutorial is pointing at
  // things itself.
  if (cell && currentCategory == BUILDING && !TutorialManager::IsShowing()) hintQuestUi->SetAnchor(cell->GetNode());
}

void ModalShop::DidPushEnter() { TutorialManager::PublishTutorial(TutorialEvent::DidOpenShop, true); }

void ModalShop::InitListener() {
  _subscriptions.On(TutorialEvent::AutoSelectItemInShop,
                    [this](const auto& selection) { TutorialReloadBuilding(selection.BuildingId).Forget(); });
}

Task<> ModalShop::TutorialReloadBuilding(int buildingId) {
  // A card gives the tutorial its button as it is drawn, and it is drawn for sure once it is in view.
  SelectItem(buildingId);
  co_await NextFrame();
  // Scrolling stops before the tutorial is told, so that the card it points at cannot move away.
  _scroller->SetEnabled(false);
  TutorialManager::PublishTutorial(TutorialEvent::SelectBuildingInShop, true);
}

void ModalShop::InitializeTabs(bool isBeingMainMap) {
  if (isBeingMainMap) {
    AddTab<BuildingTab>(this, BUILDING);
    AddTab<DecoratorTab>(this, DECORATOR);
    AddTab<PackTab>(this, PACKS);
    AddTab<EventTab>(this, EVENTS);
    AddTab<DecoratorStorageTab>(this, DECORATOR_STORAGE);
  }
  AddTab<EnergyTab>(this, ENERGY);
  AddTab<GemTab>(this, GEM);
  if (VersionService::IsCanShowAllIap()) AddTab<AllIAPTab>(this, ALL_IAP);
}

void ModalShop::SetTabName(ButtonTab& button) {
  // The text key follows the tab's index: index 3 reads "shop_tab_3". A new tab needs a text under
  // its own number.
  button.SetName(LocalizationUtils::GetGameUI(fmt::format("shop_tab_{}", button.tabIndex)));
}

void ModalShop::OnSelect(int index, ListCell* cellView) {
  // Code that wants a row selected must check first, as EnergyTab does, or a second call undoes
  // the first.
  CheckSelect(index) ? ResetSelect() : ModalMultiTabs::OnSelect(index, cellView);
}

ListCell* ModalShop::SelectItem(int itemId) {
  // Set without OnSelect, so asking twice for the same item does not drop it. An item that is not
  // found leaves a negative index, which clears the earlier selection.
  currentSelected = CurrentTab()->SelectItemById(itemId);
  if (currentSelected < 0) return nullptr;
  _scroller->JumpTo(currentSelected, 0.5f);
  RefreshScroll();
  // Asked for last, since a row that was out of view may have no cell until the list has jumped
  // and refreshed.
  return GetCellViewAtDataIndex(currentSelected);
}

void RegisterShopViews() {
  RegisterWidgets<ModalShop, HintQuestUi, ShopCard, BuildingItemView, DecorationBuildingItemView, StorageItemView,
                  ShopItemPackView, EnergyItemView, RawGemItemView, ShopAllIAPItemView>();
}

}  // namespace Game::Scripts::UI
