// The bubble that opens beside a tapped gift and lists what is in it. It closes after three seconds, on a second tap,
// or to open again at another gift.
#pragma once

#include <optional>
#include <vector>

#include "ui/signals.h"
#include "ui/widgets/reward_views.h"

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

  Ref<Node> _rectTransformContent;
  Ref<Rect> _arrowUp, _arrowDown;
  // The gift for which it is fully open.
  Ref<Node> _cachedParent;
  PooledViews<RewardItemView> _itemRewards{RewardItemView::Address};
  bool _isShowing = false;
};

// With a second row, of rewards to choose from. Its template is "event_milestone_reward_panel".
class EventMilestoneRewardView : public ResourceInfoFrame {
 public:
  void TriggerPanel(Node& target, std::vector<Resource> instantReward,
                    std::optional<std::vector<Resource>> selectionReward);

 private:
  void Bind(Binder& bind) override;
  void ShowChildReward() override;
  void CalculatePopupSize(int count) override;

  Ref<Node> _anchorSelectionReward, _textSelection;
  std::optional<std::vector<Resource>> _selectionRewards;
};

// Answers the signals ShowRewardPanel and CloseRewardPanel with the one frame that all views share.
class RewardPanelPresenter : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override { _subscriptions.Clear(); }
  void ShowResourceInfoFrame(const RewardPanelRequest& request);
  void CloseResourceInfoFrame();

  Ref<ResourceInfoFrame> _frame;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts
