// Keeps the icons, which are its node's children, in step with the building's queue.
#pragma once

#include "buildings/view/crafting_icons.h"
#include "production/view/crafting/world_crafting_icon.h"

namespace Game::Scripts::Buildings {

class WorldCraftingIconSpawner : public CraftingIcons {
 public:
  void SetData(Building& building) override;

 private:
  void OnDestroy() override;
  template <class... Result>
  void ReloadOn();
  void ReloadData(int resultCode);
  void ShowCraftingIcon();

  Ref<Building> _building;
  PooledViews<WorldCraftingIcon> _worldCraftIcons{WorldCraftingIcon::Address};
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::Buildings
