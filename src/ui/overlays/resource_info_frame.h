// The bubble that opens beside a tapped gift and lists what is in it. It closes after three seconds, on a second tap,
// or to open again at another gift.
#pragma once

#include <optional>
#include <vector>

#include "ui/signals.h"
#include "ui/widgets/pooled_views.h"
#include "ui/widgets/reward_item_view.h"

namespace Game::Scripts {

// It moves under the gift, and so is destroyed with it.
class ResourceInfoFrame : public Widget {
 public:
  static constexpr float MIN_SIZE_X = 266;

  // A request while it is opening is dropped.
  Task<> TriggerPanel(Ref<Node> target, std::vector<Resource> resources, bool isDown);
  Task<> DisablePanel();
  bool IsShowing() const { return _isShowing; }

 protected:
  void Bind(Binder& bind) override;
  virtual void ShowChildReward() {}
  virtual void CalculatePopupSize(int count);
  void ShowListItemWithAnchor(Node& anchor, const std::vector<Resource>& resources);

 private:
  void OnDisable() override;
  void CalculatePosition(bool isDown);
  float ClearanceBelow() const;

  Ref<Node> _rectTransformContent;
  Ref<Rect> _arrowUp, _arrowDown;
  // The gift for which it is fully open.
  Ref<Node> _cachedParent;
  PooledViews<RewardItemView> _itemRewards{RewardItemView::Address};
  bool _isShowing = false;
};

}  // namespace Game::Scripts
