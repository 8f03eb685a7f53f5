/*
 * Plays the level-up celebration as one sequence: banner, rewards, line and caption, unlocks, and
 * finally the confirm button. Initialize stores the result and puts the banner and line in their
 * starting state, DidPushEnter starts the sequence, and WillPopExit sends the rewards off to the
 * counters. The stored result feeds all three stages.
 */
#include "player/view/level_up/modal_reward.h"

#include "player/view/level_up/level_up_new_scroller.h"
#include "player/view/level_up/level_up_reward_scroller.h"
#include "ui/signals.h"
#include "ui/view.h"

namespace Game::Scripts {

constexpr float BannerOvershoot = 1.3f;
constexpr float BannerPopSeconds = 0.2f, BannerRestSeconds = 0.25f;
constexpr Vec2 BannerPlace{0, 280};
constexpr float StrokeSeconds = 0.5f;

void ModalReward::Bind(Binder& bind) {
  bind(_rectTransformTopBanner, "banner");
  bind(_textLevelNumber, "banner/level");
  bind(_rewardScroller, "rewards");
  bind(_rectTransformLine, "line");
  bind(_textNewThisLevel, "caption");
  bind(_newScroller, "unlocks");
  bind(_confirmButton, "button_confirm");
  bind(_go_block_interactive, "blocker");
}

void ModalReward::Initialize(const Arguments& args) {
  _hidesPlayerInfo = true;
  // Without an argument a default result is used.
  _data = args.Get(0, PlayerLevelUpOutbound());
  _textLevelNumber->SetNumber(_data.NewLevel);
  // The banner starts at no size and the line at no width but full height, so RunBanner makes the
  // one pop up and RunLine draws the other out sideways.
  _rectTransformTopBanner->GetNode().SetLocalScale(0);
  _rectTransformLine->GetNode().SetLocalScale({0, 1});
}

void ModalReward::DidPushEnter() {
  ShowReward().Forget();
  AudioManager::Current().PlaySfx(Sfx::LevelUp);
}

// Each step is awaited, so its effect ends before the next starts. The confirm button appears, and
// the blocker goes, only after the last unlock has been shown.
Task<> ModalReward::ShowReward() {
  co_await RunBanner().Pause(DELAY_TO_NEXT_SHOW);
  _rewardScroller->Initialized(_data.Rewards);
  co_await Delay(DELAY_TO_NEXT_SHOW);

  co_await RunLine().Pause(DELAY_TO_NEXT_SHOW);
  co_await _newScroller->AnimateShowReward(LevelUpNewScroller::GenerateData(_data.OldLevel, _data.NewLevel));
  co_await Delay(DELAY_TO_NEXT_SHOW);
  _confirmButton->SetActive(true);
  _go_block_interactive->SetActive(false);
}

// Takes 1.15 s: 0.2 to overshoot, 0.2 to settle, 0.25 at rest and 0.5 to slide up to its place.
// ShowReward adds a pause of 0.15 s.
Tween ModalReward::RunBanner() {
  Node& banner = _rectTransformTopBanner->GetNode();
  return Tween::Sequence(*this)
      .Then(Tween::Scale(banner, BannerOvershoot, BannerPopSeconds))
      .Then(Tween::Scale(banner, 1, BannerPopSeconds))
      .Pause(BannerRestSeconds)
      .Then(_rectTransformTopBanner->SlideTo(BannerPlace, StrokeSeconds));
}

Tween ModalReward::RunLine() {
  return Tween::Sequence(*this)
      .Then(Tween::Scale(_rectTransformLine->GetNode(), 1, StrokeSeconds))
      .Then(Tween::Fade(_textNewThisLevel->GetRect(), 1, StrokeSeconds));
}

void ModalReward::WillPopExit(const Arguments& popArgs) {
  GameModal::WillPopExit(popArgs);
  VodeMessenger::Publish(Signals::UpdateUIGamePlay, true);
  // Closed by the back key too, the rewards already granted fly, or the counters would go on showing them missing.
  VodeMessenger::Publish(Signals::ShowFlyingRewardFromUI, {_data.Rewards, _rectTransformLine->GetNode().Position()});
}

}  // namespace Game::Scripts
