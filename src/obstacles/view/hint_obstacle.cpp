#include "obstacles/view/hint_obstacle.h"

#include "kernel/domain/messages.h"
#include "obstacles/view/obstacle.h"
#include "ui/view.h"
#include "ui/widgets/boost_up_icon.h"
#include "ui/widgets/resource_view.h"
#include "world/view/world_bubble.h"

namespace Game::Scripts::Obstacles {

void HintObstacle::Bind(Binder& bind) {
  bind(_bubble, "bubble");
  bind(_bgBlue, "blue");
  bind(_bgRed, "red");
  bind(_rewardRoot, "free");
  bind(_nonRewardRoot, "cost");
  bind(_videoRoot, "video");
  bind(_videoReward, "video/price");
  bind(_notiAdsLackResource, "advert_notice");
  bind(_boostUpIcon, "boost_up");
}

void HintObstacle::OnEnable() {
  _subscriptions.On<Money::MoneyRegenOutbound>([this](const Money::MoneyRegenOutbound& result) {
    if (result.IsSuccess() && result.MoneyType == MoneyType::ENERGY) SetVisual();
  });
  // It stays up while the family spends energy on earlier orders, and while the player buys more, so its background
  // follows every change of the balance too.
  _subscriptions.On(Signals::DataMoneyUpdated, [this] {
    if (Obstacle) SetBackground(Obstacle->OriginCost().resourceNumber == 0);
  });
}

void HintObstacle::Show(Obstacles::Obstacle& obstacle, bool isTapped) {
  Obstacle = obstacle;
  GetNode().SetPosition(obstacle.HintPosition());
  SetActive(true);
  // Closed by a window over the island, the price leaves its obstacle unselected, as the obstacle's own time does.
  if (auto* bubble = GetNode().Get<WorldBubble>()) {
    bubble->SetTapped(isTapped, [target = Ref<Obstacles::Obstacle>(&obstacle)] {
      if (target) target->CancelExploit();
    });
  }
  SetVisual();
}

void HintObstacle::Deselect() {
  SetAlpha(DESELECT_ALPHA);
  if (auto* bubble = GetNode().Get<WorldBubble>()) bubble->SetTapped(false);
}

void HintObstacle::Hide() {
  SetActive(false);
  Obstacle = nullptr;
}

void HintObstacle::OnSelect() { Obstacle->OnSelected(true, nullptr); }

void HintObstacle::SetVisual() {
  const Resource& origin = Obstacle->OriginCost();
  // A price of nothing; an advert at that price shows what it gives.
  const bool isReward = origin.resourceNumber == 0;
  const bool isVideo = isReward && origin.resourceType == ResourceType::VIDEO;
  SetBackground(isReward);
  _videoRoot->SetActive(isVideo);
  _rewardRoot->SetActive(isReward && !isVideo);
  _nonRewardRoot->SetActive(!isReward);
  _boostUpIcon->SetActive(!isReward);

  if (isVideo) {
    const std::vector<Resource> rewards = Obstacle->ObstaclePriceData().GetRewards();
    _videoReward->SetActive(!rewards.empty());
    if (!rewards.empty()) _videoReward->Set(rewards.front());
  } else if (!isReward) {
    const Resource cost = Obstacle->Cost();
    _nonRewardRoot->Set(cost);
    _boostUpIcon->SetupUI(origin.resourceNumber, cost.resourceNumber);
  }
  Reselect();
}

void HintObstacle::SetAlpha(float alpha) {
  for (Node* part : {&*_bgBlue, &*_bgRed, &*_rewardRoot}) part->GetOrAdd<Rect>().SetAlpha(alpha);
  _nonRewardRoot->GetRect().SetAlpha(alpha);
}

void HintObstacle::SetBackground(bool isReward) {
  const bool isEnough = isReward || Obstacle->IsEnoughCost();
  _bgBlue->SetActive(isEnough);
  _bgRed->SetActive(!isEnough);
  _notiAdsLackResource->SetActive(!isEnough && Obstacle->IsAdsAvailable());
}

}  // namespace Game::Scripts::Obstacles
