/*
 * Registers the shell's own components and the shared interface ones by type, in groups that
 * follow the folders they come from. RegisterViews calls it once the engine's components are in. A
 * new widget of the shell has to join one of these lists before a template can use it.
 */
#include "shell/shell_views.h"

#include "engine/ui/ui_components.h"
#include "shell/auto_play/auto_play_controller.h"
#include "shell/finders/map_finder.h"
#include "shell/widgets/cloud_save_status.h"
#include "shell/widgets/followers.h"
#include "shell/widgets/scale_by_cam_zoom.h"
#include "ui/lists/button_tab.h"
#include "ui/lists/dot_item_view.h"
#include "ui/lists/item_drag.h"
#include "ui/lists/modal_multi_tabs.h"
#include "ui/lists/page_dot_view.h"
#include "ui/lists/scroll_drag_checker.h"
#include "ui/lists/scroll_helpers.h"
#include "ui/modals/close_button.h"
#include "ui/modals/modal_claim_reward.h"
#include "ui/modals/modal_confirm.h"
#include "ui/modals/modal_notification.h"
#include "ui/modals/modal_speed_up.h"
#include "ui/overlays/activity_loading.h"
#include "ui/overlays/activity_scene_loading.h"
#include "ui/overlays/cloud_activity_loading.h"
#include "ui/overlays/event_milestone_reward_view.h"
#include "ui/overlays/notification.h"
#include "ui/overlays/resource_info_frame.h"
#include "ui/overlays/reward_panel_presenter.h"
#include "ui/overlays/ripple_item_view.h"
#include "ui/widgets/boost_up_icon.h"
#include "ui/widgets/hud_area.h"
#include "ui/widgets/player_info_prefab.h"
#include "ui/widgets/rating_item_view.h"
#include "ui/widgets/resource_view.h"
#include "ui/widgets/reward_item_view.h"
#include "ui/widgets/safe_area.h"
#include "ui/widgets/selection_reward_item_view.h"
#include "ui/widgets/text_timer_countdown.h"

namespace Game::Scripts {

void RegisterShellViews() {
  // Modals, with the backdrop and the close button that go with them.
  RegisterWidgets<GameModal, BackdropModal, CloseButton, ModalConfirm, ModalSpeedUp, ModalNotification,
                  ModalClaimReward>();
  // Tabs, page dots and the helpers for scrolling and dragging.
  RegisterWidgets<ButtonTab, CategoryTab, PageDotView, DotItemView, OptimizedGridScroll, BGScrollView,
                  ItemDragEventTrigger, ScrollDragChecker>();
  // Overlays: loading covers, notices, the ripple and the reward panels.
  RegisterWidgets<ActivityLoading, ActivitySceneLoading, CloudActivityLoading, Notification, RippleItemView,
                  ResourceInfoFrame, EventMilestoneRewardView, RewardPanelPresenter>();
  // Small widgets that other screens are put together from. CloudSaveStatus is the shell's own and
  // stands here because it derives from Widget.
  RegisterWidgets<BoostUpIcon, SafeArea, CloudSaveStatus, PlayerInfoPrefab, HudArea, ResourceView, RewardItemView,
                  SelectionRewardItemView, RatingItemView, TextTimerCountdown>();
  // These two derive from Component and not from Widget, so they go straight to the registry.
  ComponentRegistry::Add<MoveupByCamZoom, ScaleByCamZoom>();
  RegisterWidgets<AutoPlay::AutoPlayController>();
  ComponentRegistry::Add<Manager::MapFinder>();
}

}  // namespace Game::Scripts
