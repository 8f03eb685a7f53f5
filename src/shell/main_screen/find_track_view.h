// The panel that lists what is still missing for an upgrade or a recipe, while the player gathers it.
#pragma once

#include <functional>
#include <vector>

#include "shell/main_screen/item_find_track.h"
#include "world/view/finders/find_utils.h"

namespace Game::Scripts::UI {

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
