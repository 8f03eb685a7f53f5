/*
 * Looks up buildings, fields, baskets and animals on the loaded island that can serve a search.
 * The functions keep no state and read the current map and island anew at each call. The building,
 * field and animal look-ups only return a reference, null when nothing fits, and leave the camera
 * to the caller. The basket look-up also moves the camera and may start the selection.
 */
#include "shell/finders/source_finders.h"

#include <algorithm>

#include "buildings/view/building.h"
#include "buildings/view/buildings_in_map.h"
#include "gamedata/building_ids.h"
#include "gamedata/tables/production_tables.h"
#include "obstacles/view/obstacle.h"
#include "obstacles/view/obstacles_in_map.h"
#include "production/view/animals/animal.h"
#include "world/domain/current_island.h"
#include "world/domain/map_utils.h"
#include "world/view/characters/character_mgr.h"
#include "world/view/map_manager.h"
#include "world/view/pick_item_controller.h"

namespace Game::Scripts::Manager {

using Buildings::Building;

Ref<Building> FirstBuilding(const std::function<bool(const Building&)>& matches) {
  for (const auto& [cell, building] : BuildingsInMap::Of(*MapManager::Instance()).GetAllObjects()) {
    if (building && matches(*building)) return building;
  }
  return nullptr;
}

Task<> PointAtCharacter(Ref<Character::Character> character) {
  constexpr float FocusSeconds = 0.3f;
  if (character) co_await character->Focus(FocusSeconds);
  // Tested again because the character may have gone while the camera was moving.
  if (character) character->ShowHintQuest();
}

// With plant 5, a ripe field of 5 is returned at once; otherwise the last one seen growing it, and
// failing that the first field of all, whatever it holds.
Ref<Building> FieldFinder::FindField(int plantId) {
  Ref<Building> first, growing;
  for (const auto& [cell, field] : BuildingsInMap::Of(*MapManager::Instance()).GetAllObjects()) {
    if (!field || !BuildingUtils::IsField(field->Id)) continue;
    if (!first) first = field;
    const auto crop = field->PlayerBuildingInMap->GetFirstCraft();
    // A field without a crop counts as Empty, so asking for Empty matches it and returns it on the
    // next line.
    if ((crop ? crop->CraftingId : Empty) != plantId) continue;
    if (!crop || crop->State == Vode::Craft::CraftState::COMPLETED) return field;
    growing = field;
  }
  return growing ? growing : first;
}

bool BasketFinder::FindBasket(int itemId) {
  const auto map = MapManager::Instance();
  for (const auto& basket : Map::CurrentIsland::State()->Baskets.Values()) {
    const auto view = ObstaclesInMap::Of(*map).GetObject(basket->Position);
    if (!view || !ResourceUtils::IsContain(basket->Rewards, ResourceType::ITEM, itemId)) continue;
    view->Focus(FindFocusSeconds);
    if (view->CanSelectToExploit()) map->pickItemController->PickObstacle(view).Forget();
    return true;
  }
  return false;
}

Ref<Character::Character> AnimalFinder::FindItemFromAnimal(int resourceId) {
  if (!Map::MapUtils::IsHomeMap(Map::CurrentIsland::Id())) return nullptr;
  for (const auto& [type, row] : VodeLoader::GetCsv<Csv::AnimalData>().data) {
    if (std::ranges::find(row.rewards, resourceId, &Resource::resourceId) != row.rewards.end()) {
      // The first animal type whose rewards include the item decides the result; later types are
      // not tried.
      return MapManager::Instance()->characterMgr->FindAnimalCanFeed(type);
    }
  }
  return nullptr;
}

}  // namespace Game::Scripts::Manager
