/*
 * Registers the widget types of three screens, grouped by screen, so that templates can create
 * them. The call has to come before the first of these templates is used, and a new view belongs
 * in the list even if it is only a cell inside another.
 */
#include "player/view/player_views.h"

#include "engine/ui/ui_components.h"
#include "player/view/level_up/level_up_new_cell_view.h"
#include "player/view/level_up/level_up_new_scroller.h"
#include "player/view/level_up/level_up_reward_scroller.h"
#include "player/view/level_up/modal_reward.h"
#include "player/view/modal_conflict.h"
#include "player/view/save_summary_view.h"
#include "player/view/storage/modal_storage.h"
#include "player/view/storage/money_exchange_holder.h"
#include "player/view/storage/money_exchange_item_view.h"

namespace Game::Scripts {

void RegisterPlayerViews() {
  RegisterWidgets<ModalStorage, MoneyExchangeItemView, MoneyExchangeHolder>();
  RegisterWidgets<ModalReward, LevelUpRewardScroller, LevelUpNewScroller, LevelUpNewCellView>();
  RegisterWidgets<ModalConflict, SaveSummaryView>();
}

}  // namespace Game::Scripts
