// Celebrates a new level. It only presents: the rewards were granted with the level, and fly to their counters as it
// closes.
#pragma once

#include "kernel/domain/messages.h"
#include "quests/view/tutorial/interrupting_modal.h"

namespace Game::Scripts {

class LevelUpNewScroller;
class LevelUpRewardScroller;

class ModalReward : public InterruptingModal {
 public:
  static constexpr float DELAY_TO_NEXT_SHOW = 0.15f;

  void Initialize(const Arguments& args) override;
  void DidPushEnter() override;
  void WillPopExit(const Arguments& popArgs) override;

 private:
  void Bind(Binder& bind) override;
  Task<> ShowReward();
  Tween RunBanner();
  Tween RunLine();

  PlayerLevelUpOutbound _data;
  Ref<Label> _textLevelNumber, _textNewThisLevel;
  Ref<Rect> _rectTransformTopBanner, _rectTransformLine;
  Ref<LevelUpRewardScroller> _rewardScroller;
  Ref<LevelUpNewScroller> _newScroller;
  Ref<Node> _confirmButton, _go_block_interactive;
};

}  // namespace Game::Scripts
