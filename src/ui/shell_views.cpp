/*
 * Hands the shell's view types to the registration templates in one call, which RegisterViews
 * makes at its place in the whole sequence. The lists keep modals, lists, overlays and small
 * widgets roughly apart, and each type stands in exactly one of them.
 */
#include "ui/shell_views.h"

#include "engine/ui/ui_components.h"
#include "ui/lists/item_drag.h"
#include "ui/lists/modal_multi_tabs.h"
#include "ui/lists/page_dot_view.h"
#include "ui/lists/scroll_helpers.h"
#include "ui/modals/modal_claim_reward.h"
#include "ui/modals/popups.h"
#include "ui/overlays/loading_overlays.h"
#include "ui/overlays/resource_info_frame.h"
#include "ui/overlays/ripple_item_view.h"
#include "ui/overlays/toast_utils.h"
#include "ui/widgets/boost_up_icon.h"
#include "ui/widgets/followers.h"
#include "ui/widgets/player_shortcuts.h"
#include "ui/widgets/reward_views.h"
#include "ui/widgets/text_timer_countdown.h"

namespace Game::Scripts {

void RegisterShellViews() {
  // Nothing here finds views by itself: a new one needs its header above and its name in one of
  // these lists.
  RegisterWidgets<GameModal, BackdropModal, CloseButton, ModalConfirm, ModalSpeedUp, ModalNotification,
                  ModalClaimReward>();
  RegisterWidgets<ButtonTab, CategoryTab, PageDotView, DotItemView, OptimizedGridScroll, BGScrollView,
                  ItemDragEventTrigger, ScrollDragChecker>();
  RegisterWidgets<ActivityLoading, ActivitySceneLoading, CloudActivityLoading, Notification, RippleItemView,
                  ResourceInfoFrame, EventMilestoneRewardView, RewardPanelPresenter>();
  RegisterWidgets<BoostUpIcon, SafeArea, CloudSaveStatus, PlayerInfoPrefab, ResourceView, RewardItemView,
                  SelectionRewardItemView, RewardLayoutGroup, RatingItemView, TextTimerCountdown>();
  // These two go to the registry directly rather than through RegisterWidgets.
  ComponentRegistry::Add<MoveupByCamZoom, ScaleByCamZoom>();
}

}  // namespace Game::Scripts
