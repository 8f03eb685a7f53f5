/*
 * Registers the types of the main screen under which templates can create them, with widgets and
 * plain components going through separate calls.
 */
#include "shell/main_screen/main_screen_views.h"

#include "engine/ui/ui_components.h"
#include "shell/main_screen/button_event.h"
#include "shell/main_screen/button_flash_ads.h"
#include "shell/main_screen/button_pack.h"
#include "shell/main_screen/find_track_view.h"
#include "shell/main_screen/flying_item.h"
#include "shell/main_screen/flying_item_on_world.h"
#include "shell/main_screen/flying_rewards.h"
#include "shell/main_screen/notification_dot_view.h"
#include "shell/main_screen/player_level_view.h"
#include "shell/main_screen/popup_scheduler.h"
#include "shell/main_screen/result_reactions.h"
#include "shell/main_screen/screen_game_play.h"
#include "shell/main_screen/scroll_event_view.h"
#include "shell/main_screen/scroll_pack_view.h"
#include "shell/main_screen/target_flying_item.h"
#include "shell/main_screen/text_storage_shower.h"
#include "ui/widgets/energy_view.h"

namespace Game::Scripts {

// Has to run before a template that uses one of these types is built.
void RegisterMainScreenViews() {
  using namespace UI;
  RegisterWidgets<FindTrackView, ItemFindTrack>();
  RegisterWidgets<ScreenGamePlay, FlyingRewards, FlyingItem, NotificationDotView>();
  RegisterWidgets<TextResourceShower, TextStorageShower, PlayerLevelView, EnergyView>();
  RegisterWidgets<ScrollEventView, ButtonEvent, ScrollPackView, ButtonPack, ButtonFlashAds>();
  // These go straight to the component registry. `PopupScheduler`, for one, derives from
  // `Component` and not from `Widget`; a new type belongs in the call that fits its base.
  ComponentRegistry::Add<PopupScheduler, ResultReactions, TargetFlyingItem, FlyingItemOnWorld>();
}

}  // namespace Game::Scripts
