#include "events/view/ranking/modal_event_reward.h"

#include "events/domain/messages.h"
#include "services/view/mail/ranking_reward_item_view.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "ui/widgets/pooled_views.h"

namespace Game::Scripts::UI {
namespace {

constexpr float RewardsDelay = 0.3f, ButtonDelay = 1, ButtonGrowSeconds = 0.25f;

}  // namespace

void ModalEventReward::Bind(Binder& bind) {
  bind(_buttonGet, "button_get");
  bind(_imgCup, "cup");
  bind(_textPosition, "place");
  bind(_rewardContent, "prizes");
}

void ModalEventReward::Initialize(const Arguments& args) {
  _hidesPlayerInfo = true;
  const auto result = args.Get<Ranking::RankingRewardGetOutbound>(0);
  _rewards = result.Rewards;
  for (const Resource& reward : _rewards) {
    RentView<RankingRewardItemView>(RankingRewardItemView::Address, *_rewardContent).SetData({&reward, 1});
  }
  _textPosition->SetText(LocalizationUtils::GetCommon("Place_x", result.Position));
  _imgCup->SetSprite(SpriteUtils::GetIconCupRanking(result.Position));
  AddListener(_buttonGet, this, &ModalEventReward::OnClickGet);
}

void ModalEventReward::DidPushEnter() {
  Tween::Sequence(*this)
      .Pause(RewardsDelay)
      .Call([this] { _rewardContent->SetActive(true); })
      .Pause(ButtonDelay)
      .Then(Tween::Scale(_buttonGet->GetNode(), 1, ButtonGrowSeconds));
}

void ModalEventReward::OnClickGet() { Close().Forget(); }

// However it is closed, the back key included, the prizes that were paid before it opened fly to their counters, which
// would otherwise go on showing the amounts without them.
void ModalEventReward::WillPopExit(const Arguments& popArgs) {
  GameModal::WillPopExit(popArgs);
  VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI, {_rewards, _rewardContent->Position()});
}

}  // namespace Game::Scripts::UI
