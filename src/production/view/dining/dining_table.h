// The dining table on the island, with the food that the player holds laid out on it.
#pragma once

#include "buildings/view/building.h"

namespace Hearth::Engine {
class SpriteRenderer;
}

namespace Game::Scripts::VodeDiningTable {

// The children of its node "dishes" are the places for them.
class DiningTable : public Buildings::Building {
 public:
  void SetFreeState() override;
  Task<> SelectWithTargetItem(int itemId) override;
  Task<> OpenDefaultModal() override { return OpenDiningModal(NoItem); }
  void StartDragOwnBuilding() override;

 private:
  void Bind(Binder& bind) override;
  void InitSubscriber() override;
  Task<> OpenDiningModal(int itemId);
  void OnFoodChanged(const IVodeOutbound& result);
  void CheckAvailableFood();

  Ref<Node> _slotAnchor;
  std::vector<Ref<SpriteRenderer>> _tableSlots;
};

}  // namespace Game::Scripts::VodeDiningTable
