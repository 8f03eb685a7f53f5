/*
 * Shows the rewards from its first argument while the modal unfolds, then hands the same list on
 * as it leaves. Initialize folds the parts away, DidPushEnter starts ShowAnimation, and that fills
 * the row and unfolds banner, content and button in turn. Leaving publishes the list first and
 * clears the items afterwards.
 */
#include "ui/modals/modal_claim_reward.h"

#include "ui/signals.h"
#include "ui/view.h"
#include "ui/widgets/reward_item_view.h"

namespace Game::Scripts {

constexpr Vec2 IconSize{100};
constexpr float AmountSize = 40;
constexpr float UnfoldSeconds = 0.35f;
constexpr float ButtonSeconds = 0.25f;

void ModalClaimReward::Bind(Binder& bind) {
  bind(_rectBanner, "banner");
  bind(_cgContent, "content");
  bind(_rectRewardContent, "rewards");
  bind(_buttonGreat, "button_great");
}

void ModalClaimReward::Initialize(const Arguments& args) {
  _rewards = ResourceUtils::Combine(args.Get<std::vector<Resource>>(0, {}));
  _hidesPlayerInfo = true;
  _disableBlurOnClose = args.Get(1, true);
  _disablePlayerInfo = args.Get(2, false);
  // Flat only in x, so the banner unfolds sideways; ShowAnimation later brings all three of these
  // to 1.
  _rectBanner->SetLocalScale({0, 1});
  _cgContent->SetAlpha(0);
  _buttonGreat->GetNode().SetLocalScale(0);
  AddListener(_buttonGreat, this, &ModalClaimReward::OnClickGreat);
}

// Also after the back key, since the counters rise only as the icons land.
void ModalClaimReward::WillPopExit(const Arguments& popArgs) {
  GameModal::WillPopExit(popArgs);
  VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI, {_rewards, _rectRewardContent->Position()});
}

void ModalClaimReward::DidPopExit() { _rewardItems.Clear(); }

void ModalClaimReward::SpawnRewardItem() {
  for (const Resource& reward : _rewards) _rewardItems.Add(*_rectRewardContent).Init(reward, IconSize, AmountSize);
}

Task<> ModalClaimReward::ShowAnimation() {
  SpawnRewardItem();
  co_await Tween::Scale(*_rectBanner, 1, UnfoldSeconds);
  co_await Tween::Fade(*_cgContent, 1, UnfoldSeconds);
  co_await Tween::Scale(_buttonGreat->GetNode(), 1, ButtonSeconds).Eased(Ease::OutBounce);
  // Set last, about 0.95 seconds in (0.35 + 0.35 + 0.25), so OnClickGreat ignores a tap before
  // then.
  _isCanClaim = true;
}

void ModalClaimReward::OnClickGreat() {
  if (_isCanClaim) Close().Forget();
}

}  // namespace Game::Scripts
