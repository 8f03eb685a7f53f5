// The panel that lists what is still missing for an upgrade or a recipe, while the player gathers it.
#pragma once

#include <functional>
#include <vector>

#include "ui/main_screen/resource_counters.h"
#include "world/view/finders/find_utils.h"

namespace Game::Scripts::UI {

// One resource, as held over needed. A tap looks for it on the island, and it hides once the player has enough.
class ItemFindTrack : public TextResourceShower {
 public:
  void Init(std::function<void()> onDisable) { _onDisableCallback = std::move(onDisable); }
  // The resource's number is what is needed.
  void SetIconItem(const Resource& resource);

 private:
  using TextResourceShower::Init;

  void Bind(Binder& bind) override;
  void OnCreate() override;
  void ListenToFlyingItem() override {}
  void OnRewardAddHandler(const RewardAddOutbound&) override { ShowStartValue(); }
  void OnLoadingFinished(bool) override {}
  void ShowCapacity() override;

  Ref<Button> buttonItem;
  Ref<Image> iconItem;
  std::function<void()> _onDisableCallback;
};

// While it is pinned, its list outlasts new requests and voyages.
class FindTrackView : public Widget {
 private:
  void Bind(Binder& bind) override;
  void OnCreate() override;
  void OnDestroy() override { _subscriptions.Clear(); }

  void FindItems(const DataFindItems& request);
  void DisableIfNotPin();
  // Also empties and unpins it.
  void Hide();
  int ActiveSlotCount() const;

  Ref<Button> buttonClose;
  Ref<Toggle> togglePin;
  std::vector<Ref<ItemFindTrack>> itemFindTracks;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::UI
