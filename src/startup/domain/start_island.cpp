/*
 * Chooses the map a run opens on: the last selected one if CanOpen accepts it, otherwise home.
 * Home itself is not checked, so there is always an answer.
 */
#include "startup/domain/start_island.h"

#include "events/domain/schedule/event_time_service.h"
#include "gamedata/tables/event_tables.h"
#include "kernel/base/time/time_extension.h"
#include "kernel/base/time/time_manager.h"
#include "kernel/domain/state/player.h"
#include "world/domain/map_utils.h"
#include "world/domain/state/player_map.h"

namespace Com::Orvan::Vode::Map {
namespace {

// The mark is a time in seconds and counts from that very second: with a mark of 1000 the map
// opens at 999 and not at 1000. A map without a mark is not deleted.
bool IsPastDeletionMark(int mapId) {
  const int64_t* mark = Player::Map().MapDeleted.Find(mapId);
  return mark && TimeExtension::TimeInSeconds(TimeManager::Time()) >= *mark;
}

// False when no event is open or the open one has no config.
bool BelongsToOpenEvent(int mapId) {
  const auto event = Singleton::Of<Event::EventTimeService>().GetOpenEvent(true);
  const auto* config = event ? VodeLoader::GetCsv<Csv::EventConfig>().configs.Find(event->Type) : nullptr;
  return config && config->IsContainMap(mapId);
}

bool CanOpen(int mapId) {
  // A negative id is refused before its type is looked up.
  if (mapId < 0) return false;
  switch (MapUtils::GetMapType(mapId)) {
    case MapType::STORY_MAP: return !IsPastDeletionMark(mapId);
    case MapType::EVENT_MAP: return BelongsToOpenEvent(mapId);
    default: return true;
  }
}

}  // namespace

int GetStartMapId() {
  const int selected = Player::Map().MapSelectedId;
  return CanOpen(selected) ? selected : MapConstant::HOME_MAP_ID;
}

}  // namespace Com::Orvan::Vode::Map
