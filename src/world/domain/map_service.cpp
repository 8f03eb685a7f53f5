/*
 * Creates island state on first use, selects islands and retires old ones. Event islands are
 * erased at once, while story islands only get a time in MapDeleted, which MapUtils::IsMapDeleted
 * later compares with the clock. GetMapIdNeedStartDelete proposes the story islands and
 * RemoveStoryMap marks them; neither saves, whereas LoadMap and UnlockCharacter do so themselves.
 */
#include "world/domain/map_service.h"

#include <algorithm>

#include "gamedata/tables/map_tables.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/cloud/nimbrel_crashlytics.h"
#include "kernel/domain/saving/snapshot_service.h"
#include "kernel/domain/state/player.h"
#include "kernel/domain/state/player_money_inventory.h"
#include "kernel/domain/state/player_requirements.h"
#include "world/domain/map_utils.h"
#include "world/domain/scriptable_map_data.h"
#include "world/domain/state/player_map.h"

namespace Com::Orvan::Vode::Map {
namespace {

// The home test is needed because the home id also reads as a story island: 10001000 / 1000 % 10
// is 1.
bool IsDeletableStoryMap(int mapId) {
  return !MapUtils::IsHomeMap(mapId) && MapUtils::GetMapType(mapId) == MapType::STORY_MAP;
}

}  // namespace

Shared<PlayerMapObject> MapService::InitMap(int mapId) {
  const auto island = Player::Map().Maps.GetOrDefault(mapId);
  return island ? island : AddMap(mapId, ScriptableMapData::Load(mapId));
}

Shared<PlayerMapObject> MapService::AddMap(int mapId, const ScriptableMapData& data) {
  const auto island = data.FromScriptableMapData();
  Player::Map().Maps.Replace(mapId, island);
  return island;
}

void MapService::InitHomeMap() {
  NimbrelCrashlytics::Record("[MAP] Init Home Map");
  if (!Player::Map().Maps.contains(MapConstant::HOME_MAP_ID)) return;
  for (const auto& action : _onHomeMapInit) action();
}

void MapService::OnHomeMapInit(std::function<void()> action) { _onHomeMapInit.push_back(std::move(action)); }

void MapService::LoadMap(int mapId) {
  Player::Map().MapSelectedId = mapId;
  Singleton::Of<SnapshotService>().Save();
}

void MapService::RemoveEventMap() {
  PlayerMap& map = Player::Map();
  for (const int mapId : map.Maps.Keys()) {
    if (MapUtils::GetMapType(mapId) != MapType::EVENT_MAP) continue;
    // Erased before LoadMap runs, so that the snapshot saved there no longer holds the island.
    map.Maps.erase(mapId);
    if (mapId == map.MapSelectedId) LoadMap(MapConstant::HOME_MAP_ID);
  }
}

std::vector<int> MapService::GetMapIdNeedStartDelete(int mapToGo) const {
  std::vector<int> finished;
  int newest = 0;
  for (const auto& island : VodeLoader::GetCsv<Csv::MapData>().data) {
    if (!IsDeletableStoryMap(island.mapId) || !MapUtils::IsMapUnlocked(island.mapId)) continue;
    // Raised before the mark and quest tests, so marked or unfinished islands count as the newest
    // too. With 10011000 and 10021000 unlocked, and the first one's quest done and no mark on it,
    // sailing to 10021000 returns 10011000, and sailing to 10011000 returns nothing.
    newest = std::max(newest, island.mapId);
    if (island.mapId != mapToGo && !Player::Map().MapDeleted.contains(island.mapId) &&
        PlayerRequirementUtils::IsQuestDone(island.questDeleteMap.questId)) {
      finished.push_back(island.mapId);
    }
  }
  return mapToGo == newest ? finished : std::vector<int>();
}

void MapService::RemoveStoryMap(const std::vector<int>& listMapCanRemove) {
  const int64_t now = TimeExtension::TimeInSeconds(TimeManager::Time());
  for (const int mapId : listMapCanRemove) {
    if (IsDeletableStoryMap(mapId)) Player::Map().MapDeleted.emplace(mapId, now);
  }
}

void CharacterService::UnlockCharacter(int logicCode) {
  if (logicCode != LogicCode::SUCCESS) return;
  // Entries are only set to true here, so this never takes a character away.
  for (const int id : PlayerCharacterUtils::GetOwnedCharacters()) Player::Money().OwnedCharacters[id] = true;
  for (const int id : PlayerCharacterUtils::GetControllableCharacters()) {
    Player::Money().ControllableCharacters[id] = true;
  }
  Singleton::Of<SnapshotService>().Save();
}

}  // namespace Com::Orvan::Vode::Map
