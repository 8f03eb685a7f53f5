/*
 * Registers the game's component types in one pass, by calling the engine's function, then adding
 * the audio and pool types itself, then calling the shell and the features in turn.
 */
#include "ui/view_registry.h"

#include "engine/host/engine_components.h"
#include "engine/scene/component_registry.h"
#include "events/view/event_views.h"
#include "minigames/view/mini_game_views.h"
#include "obstacles/view/obstacle_views.h"
#include "offers/view/offer_views.h"
#include "orders/view/order_views.h"
#include "player/view/player_views.h"
#include "production/view/production_views.h"
#include "quests/view/quest_views.h"
#include "services/view/service_views.h"
#include "shop/view/modal_shop.h"
#include "startup/view/startup_views.h"
#include "ui/assets/audio_manager.h"
#include "ui/assets/scene_pool_manager.h"
#include "ui/main_screen/main_screen_views.h"
#include "ui/shell_views.h"
#include "world/view/world_templates.h"

namespace Game::Scripts {

// Features are called by name, so a new one needs its header above and a call here; which types it
// adds is left to its own function.
void RegisterViews() {
  Hearth::Engine::RegisterEngineComponents();
  ComponentRegistry::Add<AudioManager, AutoReturnFx, GlobalScenePoolManager, MapScenePoolManager, Sound::SoundItem>();
  RegisterShellViews();
  RegisterMainScreenViews();
  // Shop and offers keep their functions in the nested namespace UI.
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
}

}  // namespace Game::Scripts
