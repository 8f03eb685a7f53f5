// The bubble over the selected obstacle that shows its price. A tap on it counts as a tap on the obstacle.
#pragma once

#include "ui/view_fwd.h"
#include "world/view/selectable_object.h"

namespace Game::Scripts::Obstacles {

class Obstacle;

// One for the island, under the picking controller.
class HintObstacle : public Component, public ISelectAbleObject {
 public:
  static constexpr float DESELECT_ALPHA = 0.6f;

  Ref<Obstacles::Obstacle> Obstacle;

  SelectAbleObjectType GetSelectAbleObjectType() const override { return SelectAbleObjectType::HintObstacle; }
  float MapDepth() const override { return OverlayDepth; }

  // Over the obstacle; `isTapped` where the player's tap selected it.
  void Show(Obstacles::Obstacle& obstacle, bool isTapped);
  void Hide();
  // Dimmed by a tap elsewhere, it no longer counts as the player's tap.
  void Deselect();
  void Reselect() { SetAlpha(1); }
  void OnSelect();

 private:
  void Bind(Binder& bind) override;
  void OnEnable() override;
  void OnDisable() override { _subscriptions.Clear(); }

  void SetVisual();
  void SetBackground(bool isReward);
  // Dims the backgrounds and the price; the advert's parts keep their own alpha.
  void SetAlpha(float alpha);

  Ref<Rect> _bubble;
  Ref<Node> _bgBlue, _bgRed, _rewardRoot, _notiAdsLackResource;
  Ref<ResourceView> _nonRewardRoot, _videoReward;
  Ref<Node> _videoRoot;
  Ref<BoostUpIcon> _boostUpIcon;
  SubscriptionBag _subscriptions;
};

}  // namespace Game::Scripts::Obstacles
