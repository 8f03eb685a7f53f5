/*
 * Brings story buildings into the map and answers a tap on them. Initialize goes straight to
 * BaseBuilding instead of through Building, and Select hands over to the common building's tap
 * only when the reach check succeeds.
 */
#include "buildings/view/kinds/building_passable.h"

#include "buildings/view/building_visual.h"
#include "engine/scene/binder.h"
#include "engine/time/clocks.h"
#include "gamedata/building_ids.h"
#include "ui/overlays/toast_utils.h"
#include "world/view/characters/character_anima.h"
#include "world/view/characters/character_hint.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/map_manager.h"

namespace Game::Scripts::Buildings {

void BuildingPassable::Initialize(int id, Cell cell, bool, Source constructionSource) {
  BaseBuilding::Initialize(id, cell);
  Register();
  SetFreeState();
  if (constructionSource == Source::Upgrade) ScaleOnUpgrade();
}

Task<> BuildingPassable::Select() {
  ShowScaleEffect(true);
  if (!BuildingUtils::IsFoundationBuilding(Id) && BuildingUtils::IsBuildingMaxLevel(Id))
    ToastUtils::ShowBuildingInfo(Id);
  const auto answer = co_await MapManager::Instance()->characterMgr->CheckReachAbility(Id, TileMapPos);
  // The building may have been destroyed during the wait, so this check comes before any further
  // use of its members.
  if (IsDestroyed()) co_return;
  if (answer.reachable) co_return co_await Building::Select();
  UiExtension::ShowCharacterCantReach(answer.character, &GetNode(), buildingVisual->PivotPosition());
}

}  // namespace Game::Scripts::Buildings
