/*
 * Builds the island scene from its template, fills it for one map id, tears it down again, and
 * finds views that the clouds leave clear. Filling runs in one direction: the ground, the player's
 * data and Map::CurrentIsland are loaded before the generator runs, and the camera and weather
 * then take their limits from the ground. The scene in use is held in a single shared slot, which
 * OnCreate sets and Destroy empties before it takes anything apart. The fog queries read the two
 * fog lists and the cover grid on every call and keep no result.
 */
#include "world/view/map_manager.h"

#include "engine/camera/touch_camera.h"
#include "engine/camera/touch_input.h"
#include "engine/camera/touch_picking.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/event_system.h"
#include "foundation/signals.h"
#include "kernel/domain/cloud/nimbrel_crashlytics.h"
#include "quests/domain/quest_service.h"
#include "ui/assets/map_scene_pool_manager.h"
#include "world/domain/current_island.h"
#include "world/domain/map_service.h"
#include "world/domain/map_utils.h"
#include "world/domain/player_map_utils.h"
#include "world/domain/scriptable_map_data.h"
#include "world/domain/state/resource_basket.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/focus_camera_on_item.h"
#include "world/view/island_ground.h"
#include "world/view/layer_extension.h"
#include "world/view/map_environment.h"
#include "world/view/map_generator.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Manager {
namespace {

// The sea that the camera may show around the land, in world units.
constexpr Vec2 CameraBorder{5, 3.5f};
// Points looked at across a view, each way.
constexpr int FramingSamples = 16;
// How far a framed view's centre may stray from its subject, as a share of the half view.
constexpr float FramingReach = 0.35f;
// An upper limit: FrameClearOfFog stops earlier once a pass meets no cloud, or nothing but cloud.
constexpr int FramingPasses = 4;
// What a point of sea is worth to a view beside one of land; one of cloud is worth nothing.
constexpr float SeaWeight = 0.5f;

// Visits the middles of a 16 by 16 grid of tiles laid over the view, 256 points in all. The shares
// along an axis run from 0.5 / 16 = 0.03125 to 15.5 / 16 = 0.96875, so no sample lies on the
// view's edge.
template <class Visit>
void ForEachSample(const Bounds& view, Visit visit) {
  for (int column = 0; column < FramingSamples; ++column) {
    for (int row = 0; row < FramingSamples; ++row) {
      visit(view.At(Vec2(column + 0.5f, row + 0.5f) / static_cast<float>(FramingSamples)));
    }
  }
}

}  // namespace

// The lists know a cloud by its anchor cell alone, so a point under the part of a cloud that
// spreads over other cells is missed by both lookups; the cover grid answers for those of the
// upper layer.
bool MapManager::IsFogAt(Vec2 point) const {
  const Cell cell = Map::MapUtils::WorldToCell(point);
  return FogsOnTop.GetObject(cell) || FogsInBetween.GetObject(cell) ||
         FogCover.Covers(Bounds::Around(point, Vec2(CoverGrid::Side)));
}

// Each fogged sample adds 1, so 64 fogged points of 256 give 0.25. The cast comes before the
// division, which would otherwise drop the fraction.
float MapManager::FogShareOf(const Bounds& view) const {
  int fogged = 0;
  ForEachSample(view, [&](Vec2 point) { fogged += IsFogAt(point); });
  return static_cast<float>(fogged) / (FramingSamples * FramingSamples);
}

// Each pass moves the centre to the middle of what the view shows clear of clouds, the land weighing more than the
// sea, so far as the subject lets it.
Vec2 MapManager::FrameClearOfFog(Vec2 subject, Vec2 halfView) const {
  Vec2 centre = subject;
  for (int pass = 0; pass < FramingPasses; ++pass) {
    Vec2 clear{0};
    float weight = 0;
    int fogged = 0;
    ForEachSample(Bounds::Around(centre, 2.0f * halfView), [&](Vec2 point) {
      if (IsFogAt(point)) return void(++fogged);
      // Sea counts half, so with equal numbers of clear land and sea points the middle lies twice
      // as close to the land's middle as to the sea's.
      const float share = Map::CurrentIsland::Ground().HasTile(Map::MapUtils::WorldToCell(point)) ? 1 : SeaWeight;
      clear += share * point;
      weight += share;
    });
    // With no cloud in view the centre stays as it is, so a subject whose surroundings are clear
    // gets exactly itself back. A weight of 0 means that all is cloud, and the division below
    // would have no value.
    if (fogged == 0 || weight == 0) break;
    const Vec2 reach = halfView * FramingReach;
    // The limit is measured from the subject and not from the last centre, so the passes cannot
    // add up to a larger drift: a half view of 10 allows 3.5 units either way, however many passes
    // run.
    centre = glm::clamp(clear / weight, subject - reach, subject + reach);
  }
  return centre;
}

MapManager& MapManager::Create() { return Templates::Instantiate<MapManager>("map_scene", Scene::Root()); }

void MapManager::Bind(Binder& bind) {
  bind(mapGenerator, "objects");
  bind(mapScenePoolManager, "objects");
  bind(characterMgr, "characters");
  bind(touchInput, "camera");
  bind(touchCamera, "camera");
  bind(touchPicking, "camera");
  bind(focusCameraOnItem, "camera");
  bind(pickItemController, "picking");
  bind(_ground, "ground");
  bind(_environment, "weather");
}

void MapManager::OnCreate() {
  Singleton::Of<Live>().Manager = this;
  // This hands out the address of a member, so Destroy has to withdraw it before the node, and the
  // grid with it, goes.
  HideUnderCover(&FogCover, LayerExtension::FogTopLayer);
  touchInput->IsOverUi = [](Vec2 position) { return EventSystem::Current().IsOverUi(position); };
  touchCamera->ZoomChanging.Add(*this, [this](float zoom) {
    VodeMessenger::Publish(Signals::OnCameraZoom, {zoom, touchCamera->CamZoomMin, touchCamera->CamZoomMax});
  });
}

void MapManager::GenMap(int mapId) {
  NimbrelCrashlytics::Record("[MAP] Load Ground");
  LoadGround(mapId);
  NimbrelCrashlytics::Record("[MAP] Load Map data");
  LoadMapData(mapId);
  NimbrelCrashlytics::Record("[MAP] Gen Map from tilemap");
  Map::CurrentIsland::Load(mapId);
  mapGenerator->GenMap();

  // The bounds are read after LoadGround, as they are those of the ground just shown. Land from
  // (0, 0) to (20, 10) lets the camera show (-5, -3.5) to (25, 13.5).
  const Bounds& land = _ground->LandBounds();
  touchCamera->SetBoundary({land.Min - CameraBorder, land.Max + CameraBorder});
  _environment->InitializeWithGround(land);
  _environment->SetAutoWeather();

  // Regrown obstacles belong to home maps alone, and are added one by one to the map that the
  // generator has already laid out.
  if (!Map::MapUtils::IsHomeMap(mapId)) return;
  for (const auto& [type, cell] : Singleton::Of<Map::MapService>().RegenMapObject(mapId)) {
    mapGenerator->GenObstacleInMap(type, cell);
  }
}

void MapManager::LoadGround(int mapId) { _ground->Show(Map::ScriptableMapData::Load(mapId)); }

void MapManager::LoadMapData(int mapId) {
  const auto island = Map::PlayerMapUtils::GetOrCreate(mapId);
  for (const auto& basket : island->Baskets.Values()) {
    if (basket->GetBasketType() == ResourceBasket::NoBasketType) island->Baskets.erase(basket->Position);
  }
  Singleton::Of<Vode::Quest::QuestService>().InitQuest(mapId);
}

Task<> MapManager::Destroy() {
  // Emptying the slot first makes Instance() empty for whatever the steps below set off, and makes
  // a second call return at once. The local reference still reaches the scene.
  const Ref<MapManager> manager = std::exchange(Singleton::Of<Live>().Manager, nullptr);
  if (!manager) co_return;

  VodeMessenger::Publish(Signals::DestroyLastScene, false);
  HideUnderCover(nullptr);
  // Both clean up while the scene's nodes still exist, hence before the root node is destroyed.
  manager->pickItemController->Destroy();
  manager->characterMgr->Destroy();
  manager->GetNode().Destroy();
  Map::CurrentIsland::Unload();
  co_await NextFrame();
}

}  // namespace Game::Scripts::Manager
