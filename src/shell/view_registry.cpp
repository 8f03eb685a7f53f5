/*
 * Fills the registry of components at startup and ties the lower layers to the features above
 * them. The links are plain callables that the interface and the island call without including the
 * tutorial, the splash screen or the packs. Registration then passes from the engine to the shell
 * and on to the features, each of which lists its own types.
 */
#include "shell/view_registry.h"

#include "buildings/view/building_views.h"
#include "engine/camera/touch_camera.h"
#include "engine/host/engine_components.h"
#include "engine/scene/component_registry.h"
#include "events/view/event_views.h"
#include "minigames/view/mini_game_views.h"
#include "obstacles/view/obstacle_views.h"
#include "offers/view/offer_views.h"
#include "offers/view/pack_suggestions.h"
#include "orders/view/order_views.h"
#include "player/view/player_views.h"
#include "production/view/production_views.h"
#include "quests/view/quest_views.h"
#include "quests/view/tutorial/tutorial_manager.h"
#include "services/view/service_views.h"
#include "shell/main_screen/main_screen_views.h"
#include "shell/shell_views.h"
#include "shop/view/modal_shop.h"
#include "startup/view/screen_utils.h"
#include "startup/view/startup_views.h"
#include "ui/assets/audio_manager.h"
#include "ui/assets/auto_return_fx.h"
#include "ui/assets/map_scene_pool_manager.h"
#include "ui/assets/scene_pool_manager.h"
#include "ui/assets/sound_item.h"
#include "ui/shell_links.h"
#include "world/view/finders/find_utils.h"
#include "world/view/island_links.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"
#include "world/view/world_templates.h"

namespace Game::Scripts {
namespace {

// Connects the shell to the island, the tutorial, the splash screen and the packs, which stand on it.
void LinkShell() {
  ShellLinks& links = ShellLinks::Get();
  // The map is looked up at each call and not captured, so the link holds across a change of
  // island. The result tells the caller whether there was an island to hold.
  links.HoldIslandTouch = [](bool isHeld) {
    const auto map = MapManager::Instance();
    if (map) map->touchCamera->IsDraggingSceneObject = isHeld;
    return bool(map);
  };
  links.CancelIslandDrag = [] {
    const auto map = MapManager::Instance();
    // False both when no island is loaded and when the controller reports that it cancelled
    // nothing.
    return map && map->pickItemController->CancelDrag();
  };
  links.SpawnTutorial = [](Node& root) { TutorialManager::Spawn(root); };
  links.IsTutorialShowing = [] { return TutorialManager::IsShowing(); };
  // This one goes into the island's own links, since it is the island that asks whether the
  // tutorial allows a pick.
  Manager::IslandLinks::Get().IsTutorialPick = TutorialManager::CheckPickCorrectItem;
  links.OpenFirstScreen = [] { ScreenUtils::LoadScreenSplashArt(); };
  links.FindTarget = [](const Resource& resource) { FindUtils::FindTargetByResource(resource); };
  links.OfferPackWith = [](const Resource& item, bool disableBlurOnClose, bool disablePlayerInfo) {
    // The last argument is fixed here; callers of the link choose just the two before it.
    return PurchaseSuggestUtils::TriggerPackContainItem(item, disableBlurOnClose, disablePlayerInfo, true);
  };
}

}  // namespace

void RegisterViews() {
  // Linking only stores callables and runs none of them, so it can come before the registrations.
  LinkShell();
  Hearth::Engine::RegisterEngineComponents();
  ComponentRegistry::Add<AudioManager, AutoReturnFx, GlobalScenePoolManager, MapScenePoolManager, Sound::SoundItem>();
  RegisterShellViews();
  RegisterMainScreenViews();
  UI::RegisterShopViews();
  RegisterOrderViews();
  RegisterMiniGameViews();
  UI::RegisterOfferViews();
  RegisterStartupViews();
  RegisterEventViews();
  RegisterObstacleViews();
  RegisterPlayerViews();
  RegisterQuestViews();
  RegisterProductionViews();
  RegisterServiceViews();
  RegisterWorldViews();
  Buildings::RegisterBuildingViews();
}

}  // namespace Game::Scripts
