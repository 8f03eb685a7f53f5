#include "startup/view/scene_loading.h"

#include "engine/camera/touch_camera.h"
#include "engine/core/content.h"
#include "engine/render/view.h"
#include "foundation/signals.h"
#include "kernel/domain/cloud/nimbrel_crashlytics.h"
#include "startup/domain/start_island.h"
#include "startup/view/screen_utils.h"
#include "ui/assets/localization_utils.h"
#include "world/domain/state/map_constant.h"
#include "world/view/characters/character.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/focus_camera_on_item.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Manager {
namespace {

// The dots after a step that is under way are the language's own: Japanese sets "…".
void Announce(std::string_view status) {
  VodeMessenger::Publish(Signals::LoadingStatusUpdate,
                         LocalizationUtils::GetCommon("Going_on_x", LocalizationUtils::GetGameUI(status)));
}

}  // namespace

void SceneLoading::LoadScene() {
  if (!MapManager::Instance()) MapManager::Create();
}

Task<> SceneLoading::UnloadScene() { return MapManager::Destroy(); }

void SceneLoading::LoadAsset() {
  NimbrelCrashlytics::Record("[MAP] Start Load Map");
  Announce("Loading_map");
  if (CurrentMapId < 0) {
    CurrentMapId = Map::GetStartMapId();
    // A damaged save may name an island that does not exist, and the game would never start again.
    if (!Content::Exists(fmt::format("islands/{}.tmx", CurrentMapId))) CurrentMapId = Map::MapConstant::HOME_MAP_ID;
  }
  LoadScene();
  NimbrelCrashlytics::Record("[MAP] Gen Map");
  MapManager::Instance()->GenMap(CurrentMapId);
}

void SceneLoading::LoadCharacter() {
  NimbrelCrashlytics::Record("[MAP] Load Character");
  Announce("Loading_character");
  MapManager::Instance()->characterMgr->Init();
}

Task<> SceneLoading::OnFinishLoadScene() {
  ActivityUtils::ShowCloud(false, true).Forget();
  VodeMessenger::Publish(Signals::LoadingStatusFinished, false);
  CameraFocus();
  co_await Delay(TRANSITION_DURATION);
  VodeMessenger::Publish(Signals::LoadingStatusFinished, true);
}

void SceneLoading::CameraFocus() {
  const auto map = MapManager::Instance();
  if (!map) return;
  map->touchCamera->SetCamZoom(map->touchCamera->CamZoomMax);
  const auto character = map->characterMgr->GetRandomControlAbleCharacter(false);
  if (!character) return;
  map->focusCameraOnItem->transitionDuration = TRANSITION_DURATION;
  // The family works on the fog's edge: the view keeps the character in it and shows as little cloud as it can.
  const float halfHeight = map->touchCamera->CamZoomMin;
  const Vec2 halfView{halfHeight * Hearth::Engine::Screen::Size().x / Hearth::Engine::Screen::Size().y, halfHeight};
  map->focusCameraOnItem->FocusCameraOnTarget(map->FrameClearOfFog(character->GetNode().Position(), halfView),
                                              map->touchCamera->CamZoomMin);
}

void SceneLoading::CameraUnFocus() {
  if (const auto map = MapManager::Instance()) map->focusCameraOnItem->ZoomOutFromMap();
}

}  // namespace Game::Scripts::Manager
