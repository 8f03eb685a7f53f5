/*
 * Dresses one gift of the milestone bar from its table row and lets a tap show its rewards.
 * Initialize stores the milestone's id and then calls OnClaimed, which compares that id with the
 * board to choose the closed or the opened look.
 */
#include "orders/view/board/order_board_milestone_item.h"

#include "kernel/domain/resources/player_resource_utils.h"
#include "orders/domain/board/messages.h"
#include "orders/view/countdown.h"
#include "ui/modals/game_modal.h"
#include "ui/signals.h"
#include "ui/view.h"
#include "world/view/finders/find_utils.h"

namespace Game::Scripts::UI {

using namespace OrderBoard;

void OrderBoardMilestoneItem::Bind(Binder& bind) {
  bind(_gifts, "gifts");
  bind(_iconGifts, "gifts");
  bind(_iconOpened, "opened");
  bind(_textTarget, "target");
  bind(_buttonSelect, "button_gift");
}

void OrderBoardMilestoneItem::Initialize(const PlayerOrderBoard& board,
                                         const Csv::OrderBoardMilestoneData::Entry& data) {
  _milestoneId = data.id;
  // Ids count from 1 and pictures from 0, and ids beyond the last picture share it: with three
  // pictures, id 2 gives index 1 and id 5 gives index 2.
  const int look = std::min(data.id, static_cast<int>(_iconGifts.size())) - 1;
  for (int index = 0; index < std::ssize(_iconGifts); ++index) _iconGifts[index]->SetActive(index == look);
  _textTarget->SetNumber(data.targetPoint);
  UiExtension::RemoveAllListeners(_buttonSelect);
  AddListener(_buttonSelect, this, [this, rewards = data.rewards] {
    VodeMessenger::Publish(Signals::ShowRewardPanel,
                           {.Target = _buttonSelect->GetNode(), .Rewards = rewards, .IsDown = true});
  });
  OnClaimed(board);
}

void OrderBoardMilestoneItem::OnClaimed(const PlayerOrderBoard& board) {
  const bool isClaimed = board.ClaimedMilestone >= _milestoneId;
  _iconOpened->SetActive(isClaimed);
  _gifts->SetAlpha(isClaimed ? 0.45f : 1);
  // An opened gift no longer answers taps until Initialize adds the listener again.
  if (isClaimed) UiExtension::RemoveAllListeners(_buttonSelect);
}

}  // namespace Game::Scripts::UI
