/*
 * Lays pictures of the player's food on the island's table and opens the dining modal when the
 * table is selected. The dishes are worked out anew from the inventory when the table enters its
 * free state and after each successful craft claim or meal. They are hidden during a drag and come
 * back with the free state.
 */
#include "production/view/dining/dining_table.h"

#include "buildings/view/building_visual.h"
#include "gamedata/building_ids.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_item_inventory.h"
#include "production/domain/crafting/messages.h"
#include "production/domain/dining/messages.h"
#include "ui/assets/sprite_extension.h"
#include "ui/view.h"

namespace Game::Scripts::VodeDiningTable {
namespace {

using Buildings::BuildingState;

constexpr Vec2 DishSize{38};

}  // namespace

void DiningTable::Bind(Binder& bind) {
  Building::Bind(bind);
  bind(_slotAnchor, "dishes");
  bind(_tableSlots, "dishes");
}

void DiningTable::InitSubscriber() {
  Building::InitSubscriber();
  _subscriptions.On<Vode::Craft::CraftClaimOutbound>(this, &DiningTable::OnFoodChanged);
  _subscriptions.On<Item::FoodEatOutbound>(this, &DiningTable::OnFoodChanged);
}

void DiningTable::OnFoodChanged(const IVodeOutbound& result) {
  if (result.IsSuccess()) CheckAvailableFood();
}

void DiningTable::SetFreeState() {
  Building::SetFreeState();
  _slotAnchor->SetActive(true);
  CheckAvailableFood();
}

void DiningTable::StartDragOwnBuilding() {
  Building::StartDragOwnBuilding();
  // Read after the base call, so the dishes are hidden only if the drag has really begun.
  _slotAnchor->SetActive(State != BuildingState::DRAGGING);
}

Task<> DiningTable::SelectWithTargetItem(int itemId) {
  if (State != BuildingState::IDLE) return {};
  if (!BuildingUtils::IsFoundationBuilding(Id)) return OpenDiningModal(itemId);
  OpenUpgradingModal();
  return {};
}

Task<> DiningTable::OpenDiningModal(int itemId) {
  co_await Focus(FocusSeconds, true);
  // The table may be destroyed while the focus is awaited, and the lines below use its members.
  if (IsDestroyed()) co_return;
  PlayerBuildingInMap->SetCraftingSlotNumber();
  co_await UiExtension::OpenModal(ModalKeys::DiningTable, {Ref<Building>(this), itemId});
}

void DiningTable::CheckAvailableFood() {
  // The food comes from this player's inventory, so a table that is not owned is left as it is.
  if (!IsOwned || BuildingUtils::IsFoundationBuilding(Id)) return;
  std::vector<const Sprite*> dishes;
  for (const PlayerItem& food : Player::Item().GetFood()) {
    // A food takes one place per unit, and the cap keeps a large stock from swelling the list.
    // With 6 places, 2 of one food and 9 of the next add 2 + 6 = 8 entries, of which the resize
    // keeps 2 and 4.
    const int64_t shown = std::min<int64_t>(food.Number, std::ssize(_tableSlots));
    dishes.insert(dishes.end(), shown, SpriteUtils::GetResourceSprite(ResourceType::ITEM, food.Type));
  }
  // A list that is too short is padded with null, so a place whose dish is gone loses its old
  // picture.
  dishes.resize(_tableSlots.size());
  for (size_t index = 0; index < dishes.size(); ++index) {
    SpriteExtension::FitViewPort(*_tableSlots[index], dishes[index], DishSize);
    // One above the building's own order, so that the dishes are drawn over the table.
    _tableSlots[index]->SetSortingOrder(buildingVisual->SortingOrder() + 1);
  }
}

}  // namespace Game::Scripts::VodeDiningTable
